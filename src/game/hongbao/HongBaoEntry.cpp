// The red packets' function: the right-side button of the main screen, which shows while a packet waits.
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/hongbao/HongBaoCtrl.h"

namespace game {
namespace {

// No red-dot check: the button is decided only when a list comes and when the main screen opens.
const FuncOpenRegistration kEntry("fun_open_hongbao", {.button = FuncButton::Fixed, .openView = [](const Value&) {
                                                           HongBaoCtrl::instance->openView();
                                                       }});

}  // namespace
}  // namespace game
