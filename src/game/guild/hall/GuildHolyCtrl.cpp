#include "game/guild/hall/GuildHolyCtrl.h"

#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildEvent.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildHolyCtrl> kGuildHolyCtrlModule("guildHoly");

}  // namespace

void GuildHolyCtrl::init() {
    registerGameNetCallback(&GuildHolyCtrl::onHolyInfo);
    registerGameNetCallback(&GuildHolyCtrl::onHoly);
}

void GuildHolyCtrl::sendHoly(int type, int act) {
    sendGameNetProto(proto::P15426{.type = proto::fit(type), .act = proto::fit(act)});
}

void GuildHolyCtrl::sendConfirmHolyAttr(int type, int res) {
    _holyType = type;
    sendGameNetProto(proto::P15430{.type = proto::fit(type), .res = proto::fit(res)});
}

void GuildHolyCtrl::onConfirmed() {
    GuildCtrl& guild = *GuildCtrl::instance;
    if (_holyType) guild.model().confirmHoly(*_holyType);
    _holyType.reset();
    if (const GuildInfo* info = guild.getData()) sys::fire(GuildEvent::GUILD_HOLY_CONFIRM, *info);
    guild.checkRedPoint();
}

void GuildHolyCtrl::onHolyInfo(const proto::U15424& holy) {
    GuildCtrl& guild = *GuildCtrl::instance;
    const bool answersTab = guild.model().getHolyData() != nullptr;
    guild.model().setHolyData(holy);
    if (answersTab) guild.showPage(GuildPage::Holy);
}

void GuildHolyCtrl::onHoly(const proto::U15427& result) {
    GuildCtrl& guild = *GuildCtrl::instance;
    if (!guild.model().setHolyResult(result)) return;
    sys::fire(GuildEvent::GUILD_HOLY, result);
    guild.checkRedPoint();
}

}  // namespace game
