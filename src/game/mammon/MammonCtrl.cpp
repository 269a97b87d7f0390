#include "game/mammon/MammonCtrl.h"

#include "data/proto/proto_303.h"

namespace game {
namespace {

const sys::ModuleRegistration<MammonCtrl> kModule("mammon");

}  // namespace

void MammonCtrl::sendEnterMammonScene(int type) {
    sendGameNetProto(proto::P30301{.type = proto::fit(type)});
}

}  // namespace game
