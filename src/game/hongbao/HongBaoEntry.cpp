// Where the button of the red packets stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_hongbao", {.button = FuncButton::Fixed});

}  // namespace
}  // namespace game
