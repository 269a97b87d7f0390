// Where the button of the team dungeons stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_multilefuben",
                                  {.button = FuncButton::Rows, .tab = "MultiFuben", .hasTabDots = true});

}  // namespace
}  // namespace game
