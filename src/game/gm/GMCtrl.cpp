/*
 * Registers the console's controller as a module and sends its request for the command list.
 */
#include "game/gm/GMCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<GMCtrl> kModule("gm");

}  // namespace

void GMCtrl::requestShowAllCommand() {
    sendGameNetProto(proto::P10100{});
}

}  // namespace game
