/*
 * Registers the module and a jump that opens the exchange; both queries hand their names to
 * notBuilt and answer false.
 */
#include "game/guildWar/GuildWarCtrl.h"

#include "engine/base/Log.h"
#include "game/jump/JumpManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildWarCtrl> kModule("guildWar");
// The lambda reads the instance when the jump is made, not at registration.
const sys::JumpRegistration kJump(2062, [] { GuildWarCtrl::instance->openExchangeView(); });

}  // namespace

bool GuildWarCtrl::isMyHoldTotems() const {
    notBuilt("GuildWarCtrl::isMyHoldTotems");
    return false;
}

void GuildWarCtrl::openExchangeView() {
    notBuilt("GuildWarCtrl::openExchangeView");
}

bool GuildWarCtrl::isSpecialHang() const {
    notBuilt("GuildWarCtrl::isSpecialHang");
    return false;
}

}  // namespace game
