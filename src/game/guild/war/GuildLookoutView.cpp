/*
 * Draws the guilds of the war in order of hit points, one row each. The view takes the sorted list
 * from the war's model when it opens and again on each `GUILD_INFO`, and hands every row either a
 * guild or null. A row keeps nothing of its own, so each update sets it afresh.
 */
#include "game/guild/war/GuildLookoutView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/guild/war/GuildWarEvent.h"
#include "game/guild/war/GuildWarTexts.h"

namespace game {
namespace {

const TemplateRegistration<GuildLookoutItem> kTemplate("game/guild/war/GuildLookoutItem");

constexpr int kEmblems = 3;

}  // namespace

void GuildLookoutItem::init() {
    _uiPath = "src/data/ui/guild/war/GuildLookoutItemUI";
}

void GuildLookoutItem::reset(const proto::U21205::Guild* entry, int position) {
    // Visibility is set both ways, so a row hidden for want of a guild comes back when a later
    // report fills it.
    root().setVisible(entry != nullptr);
    if (!entry) return;
    // The emblem follows the guild's order in its tier; a guild that the tiers do not name shows the third.
    const int rank = GuildWarCtrl::instance->getModel().getEnterTypeByGid(entry->gid);
    // The remainder wraps orders beyond the third round to the first emblem: 4 gives 1, 5 gives 2,
    // while 3 and 6 leave 0 and so take 3.
    const int emblem = rank % kEmblems == 0 ? kEmblems : rank % kEmblems;
    image("icon").loadCSprite("res/newui/guildWar.csprite", fmt::format("guild_{}.png", emblem));
    setText("name", entry->name);
    setText("rank", fmt::format("{}{}", config::lang[GuildWarTexts::kLookoutPlace], position));
}

void GuildLookoutView::init() {
    _uiPath = "src/data/ui/guild/war/GuildLookoutViewUI";
    on("onCloseClick", [this] { close(); });
    ignore("blockTouch");
}

void GuildLookoutView::openViewCallBack() {
    listen(GuildWarEvent::GUILD_INFO, &GuildLookoutView::updateInfo);
    updateInfo();
}

void GuildLookoutView::updateInfo() {
    const auto& guilds = GuildWarCtrl::instance->getModel().sortGuildsByHp();
    for (int row = 1; row <= kRows; ++row) {
        // With two guilds in the list, row 3 gets null and hides itself.
        const auto* entry = row <= std::ssize(guilds) ? &guilds[static_cast<size_t>(row - 1)] : nullptr;
        nested<GuildLookoutItem>(fmt::format("item{}", row)).reset(entry, row);
    }
}

}  // namespace game
