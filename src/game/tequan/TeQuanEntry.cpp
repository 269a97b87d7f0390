// The privilege card's function: where its button stands on the main screen, what opens, its red dot, and how the
// tips find the button.
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/tequan/TeQuanGuideTargets.h"
#include "game/tequan/TequanCtrl.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_tequan",
                                  {.button = FuncButton::Fixed,
                                   .openView = [](const Value&) { TequanCtrl::instance->openView(); },
                                   .checkRedPoint = [] { TequanCtrl::instance->checkRedPoint(); }});
const GuideTargetRegistration kButton(JINZHUAN_MAIN_BTN,
                                      [](const Value&) { return FuncOpenConfig::findButton("fun_open_tequan"); });

}  // namespace
}  // namespace game
