// The treasure hunt's button on the main screen, under the role's head.
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/xunBao/XunBaoCtrl.h"

namespace game {
namespace {

const FuncOpenRegistration kEntry("fun_open_treasure",
                                  {.button = FuncButton::Fixed,
                                   .openView = [](const Value&) { XunBaoCtrl::instance->openView(); },
                                   .checkRedPoint = [] { XunBaoCtrl::instance->checkRedPoint(); }});

}  // namespace
}  // namespace game
