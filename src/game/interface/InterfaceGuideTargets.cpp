/*
 * Lets the tutorial find the character window's return button, asking the controller anew each
 * time the target is wanted.
 */
#include "game/interface/InterfaceGuideTargets.h"

#include "game/guide/GuideTargetCtrl.h"
#include "game/interface/InterfaceCtrl.h"

namespace game {
namespace {

const GuideTargetRegistration kStepClose(STEP_CLOSE_BTN,
                                         [](const Value&) { return InterfaceCtrl::instance->getCloseBtn(); });

}  // namespace
}  // namespace game
