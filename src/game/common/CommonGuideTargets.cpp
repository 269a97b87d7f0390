// The container's control at which the tutorial points.
#include "game/common/CommonCtrl.h"
#include "game/guide/GuideTargetCtrl.h"

namespace game {
namespace {

const GuideTargetRegistration kClose(GuideTarType::INTERFACE_CLOSE,
                                     [](const Value&) { return CommonCtrl::instance->getCommonCloseBtn(); });

}  // namespace
}  // namespace game
