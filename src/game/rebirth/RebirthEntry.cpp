// Where the button of the rebirth stands on the main screen, and how the tips find it.
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/rebirth/RebirthGuideTargets.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_rebirth", {.button = FuncButton::Preview, .hasTabDots = true});
const GuideTargetRegistration kButton(REBIRTH_MAIN_BTN,
                                      [](const Value&) { return FuncOpenConfig::findButton("fun_open_rebirth"); });

}  // namespace
}  // namespace game
