// Where the button of the rankings stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_rank", {.button = FuncButton::Menu, .tab = "Rank"});

}  // namespace
}  // namespace game
