// Where the button of the treasure hunt stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_treasure", {.button = FuncButton::Fixed});

}  // namespace
}  // namespace game
