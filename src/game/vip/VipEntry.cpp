// Where the button of the VIP function stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_vip", {.button = FuncButton::Fixed});

}  // namespace
}  // namespace game
