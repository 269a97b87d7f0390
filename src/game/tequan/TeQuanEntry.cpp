// Where the button of the privileges stands on the main screen, and how the tips find it.
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/tequan/TeQuanGuideTargets.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_tequan", {.button = FuncButton::Fixed});
const GuideTargetRegistration kButton(JINZHUAN_MAIN_BTN,
                                      [](const Value&) { return FuncOpenConfig::findButton("fun_open_tequan"); });

}  // namespace
}  // namespace game
