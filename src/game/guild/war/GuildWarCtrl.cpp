#include "game/guild/war/GuildWarCtrl.h"

#include "engine/base/Log.h"
#include "game/guild/war/GuildWarEvent.h"
#include "game/jump/JumpManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildWarCtrl> kModule("guildWar");
const sys::JumpRegistration kJump(2062, [] { GuildWarCtrl::instance->openExchangeView(); });

}  // namespace

void GuildWarCtrl::openExchangeView() {
    notBuilt("GuildWarCtrl::openExchangeView");
}

void GuildWarCtrl::init() {
    using namespace proto;
    registerGameNetCallback<U21204>([this](const U21204& holder) { _model.setTotemsHolder(holder.gid); });
    registerGameNetCallback<U21208>([this](const U21208& positions) { _model.setPosInfo(positions); });
    registerGameNetCallback<U21213>([](const U21213& reply) { sys::fire(GuildWarEvent::GET_NEAR_POS_INFO, reply); });
}

void GuildWarCtrl::sendAttackTarget(int base) {
    sendGameNetProto(proto::P21212{.type = proto::fit(base)});
}

void GuildWarCtrl::cancleWarCar() {
    notBuilt("GuildWarCtrl::cancleWarCar");
}

}  // namespace game
