// Where the button of the become-stronger guide stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_stronger", {.button = FuncButton::Fixed});

}  // namespace
}  // namespace game
