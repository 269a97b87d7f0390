#include "game/gm/GMCtrl.h"

#include "data/proto/proto_101.h"

namespace game {
namespace {

const sys::ModuleRegistration<GMCtrl> kModule("gm");

}  // namespace

void GMCtrl::requestShowAllCommand() {
    sendGameNetProto(proto::P10100{});
}

}  // namespace game
