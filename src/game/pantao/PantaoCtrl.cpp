#include "game/pantao/PantaoCtrl.h"

#include "data/proto/proto_130.h"

namespace game {
namespace {

const sys::ModuleRegistration<PantaoCtrl> kModule("pantao");

}  // namespace

void PantaoCtrl::exitScene() {
    sendGameNetProto(proto::P13014{});
}

}  // namespace game
