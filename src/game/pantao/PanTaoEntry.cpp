// Where the button of the peach garden stands on the main screen, and what it does: it asks to be taken into the
// garden, whatever the function's parameter.
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/pantao/PantaoCtrl.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_pantao", {.button = FuncButton::Rows, .openView = [](const Value&) {
                                                          PantaoCtrl::instance->sendEnterPantaoScene();
                                                      }});

}  // namespace
}  // namespace game
