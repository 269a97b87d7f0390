// Where the button of the player market stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_market", {.button = FuncButton::MenuOrSwitch});

}  // namespace
}  // namespace game
