/*
 * Sends the request that founds a guild, and passes an arriving guild list on to the model and the
 * window.
 */
#include "game/guild/view/GuildListCtrl.h"

#include "data/cfg/Lang.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildTexts.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildListCtrl> kGuildListCtrlModule("guildList");

}  // namespace

void GuildListCtrl::init() {
    registerGameNetCallback(&GuildListCtrl::onLoadGuildList);
}

void GuildListCtrl::sendCreateGuild(const std::string& name, int type) {
    sendGameNetProto(proto::P15404{
        .type = proto::fit(type), .name = name, .desc = std::string(config::lang[GuildTexts::kFirstNotice])});
}

void GuildListCtrl::onLoadGuildList(const proto::U15401& list) {
    GuildCtrl& guild = *GuildCtrl::instance;
    // The model is filled before the page is shown, because GuildListView reads the list from it
    // on opening.
    guild.model().setGuildList(list);
    guild.showPage(GuildPage::List);
}

}  // namespace game
