/*
 * Registers during static initialisation how INTERFACE_CLOSE finds its control; the lambda reads
 * CommonCtrl::instance only when called.
 */
#include "game/guide/CommonGuideTargets.h"

#include "game/common/CommonCtrl.h"
#include "game/guide/GuideTargetCtrl.h"

namespace game {
namespace {

const GuideTargetRegistration kClose(INTERFACE_CLOSE,
                                     [](const Value&) { return CommonCtrl::instance->getCommonCloseBtn(); });

}  // namespace
}  // namespace game
