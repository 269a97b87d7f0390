// The VIP function: where its button stands on the main screen, what opens, and its red dot, which shows on the
// recharge button.
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/vip/VipCtrl.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_vip", {.button = FuncButton::Fixed,
                                                   .openView = [](const Value&) { VipCtrl::instance->openView(); },
                                                   .checkRedPoint = [] { VipCtrl::instance->checkRedPoint(); }});

}  // namespace
}  // namespace game
