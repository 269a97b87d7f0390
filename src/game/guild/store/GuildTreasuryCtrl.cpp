/*
 * Turns the server's treasury messages into guild events for whoever listens. It keeps no copy of
 * them, so a view that opens later has to send its request again to get the data.
 */
#include "game/guild/store/GuildTreasuryCtrl.h"

#include "game/guild/GuildEvent.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildTreasuryCtrl> kGuildTreasuryCtrlModule("guildTreasury");

}  // namespace

void GuildTreasuryCtrl::init() {
    // The event carries the whole message, so listeners must take the same proto type as is
    // registered here.
    registerGameNetCallback<proto::U15432>(
        [](const proto::U15432& list) { sys::fire(GuildEvent::GUILD_TREASURY_ITEM_LIST, list); });
    registerGameNetCallback<proto::U15433>(
        [](const proto::U15433& gone) { sys::fire(GuildEvent::GUILD_DELETE_TREASURY_ITEM, gone); });
    registerGameNetCallback<proto::U15436>(
        [](const proto::U15436& list) { sys::fire(GuildEvent::GUILD_TREASURY_ITEM_APPLY_LIST, list); });
    registerGameNetCallback<proto::U15439>(
        [](const proto::U15439& log) { sys::fire(GuildEvent::GUILD_TREASURY_ITEM_LOG, log); });
}

}  // namespace game
