/*
 * Stores an arriving practice state in the guild model before showing the practice page, because
 * that page reads the model when it opens; the red points are checked last.
 */
#include "game/guild/hall/GuildPracticeCtrl.h"

#include "game/guild/GuildCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildPracticeCtrl> kGuildPracticeCtrlModule("guildPractice");

}  // namespace

void GuildPracticeCtrl::init() {
    registerGameNetCallback(&GuildPracticeCtrl::onPracticeInfo);
}

void GuildPracticeCtrl::onPracticeInfo(const proto::U15429& practice) {
    GuildCtrl& guild = *GuildCtrl::instance;
    guild.model().setPracticeData(practice);
    guild.showPage(GuildPage::Practice);
    guild.checkRedPoint();
}

}  // namespace game
