// The function of the runes: its button stands in the function menu, and it opens the window at the first tab with
// something to do, else at the overview.
#include "game/common/CommonCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/fuwenOver/FuwenOverCtrl.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_fuwen",
                                  {.button = FuncButton::Menu, .hasTabDots = true, .openView = [](const Value& param) {
                                       CommonCtrl::instance->openContainer(FuwenOverCtrl::instance->tabToOpen(), param);
                                   }});

}  // namespace
}  // namespace game
