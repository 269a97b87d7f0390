// Where the button of the cross-server battles stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_cross_srv",
                                  {.button = FuncButton::Rows, .tab = "Asura", .hasTabDots = true});

}  // namespace
}  // namespace game
