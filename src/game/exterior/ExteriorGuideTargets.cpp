/*
 * Ties the tutorial's automatic advance target to a lambda, so the button is looked up when asked
 * for.
 */
#include "game/exterior/ExteriorGuideTargets.h"

#include "game/exterior/ExteriorCtrl.h"
#include "game/guide/GuideTargetCtrl.h"

namespace game {
namespace {

const GuideTargetRegistration kAutoStep(AUTO_STEP_BTN,
                                        [](const Value&) { return ExteriorCtrl::instance->getNode("autoButton"); });

}  // namespace
}  // namespace game
