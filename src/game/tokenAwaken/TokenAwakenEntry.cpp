// Where the button of the token awakening stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_token_awaken", {.button = FuncButton::Rows});

}  // namespace
}  // namespace game
