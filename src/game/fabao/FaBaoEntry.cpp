// Where the button of the magic weapons stands on the main screen.
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_faqi",
                                  {.button = FuncButton::MenuOrSwitch, .tab = "Fabao2", .hasTabDots = true});

}  // namespace
}  // namespace game
