// Where the button of the runes stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_fuwen", {.button = FuncButton::Menu, .hasTabDots = true});

}  // namespace
}  // namespace game
