// Where the button of the peach banquet stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_pantao", {.button = FuncButton::Rows});

}  // namespace
}  // namespace game
