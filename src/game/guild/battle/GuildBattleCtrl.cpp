/*
 * Turns the guild battle's messages into events for the screens and into orders for automatic
 * battle. Requests go out as plain messages, and reports come in through the handlers that `init`
 * registers; a handler either passes its report straight on or keeps it first, so that a panel
 * opened later can still read it. The flag list is shared state: `flagKind` sorts a flag by who
 * carries it, `getFlagInfo` picks a goal from the list, and the position request and its reply
 * both look flags up in it. The two halves of the rankings wait for each other before their event
 * goes out.
 */
#include "game/guild/battle/GuildBattleCtrl.h"

#include "game/guild/battle/GuildBattleEvent.h"
#include "game/guild/battle/GuildBattleSceneInfo.h"
#include "game/guild/battle/GuildBattleView.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

// These two constants work through their constructors alone, so nothing in this source refers to
// them by name.
const sys::ModuleRegistration<GuildBattleCtrl> kGuildBattleCtrlModule("guildBattle");
const TabHostRegistration<GuildBattleCtrl> kTabs("GuildBattleCtrl");

}  // namespace

void GuildBattleCtrl::openTowerScene() {
    view<GuildBattleSceneInfo>().open();
}

void GuildBattleCtrl::closeTowerScene() {
    view<GuildBattleSceneInfo>().close();
}

TabPage& GuildBattleCtrl::getView(std::string_view) {
    return view<GuildBattleView>();
}

// The member pointer is the sole argument, so a handler's parameter type decides which message it
// gets. A new handler needs its own line here.
void GuildBattleCtrl::init() {
    registerGameNetCallback(&GuildBattleCtrl::onFirstChief);
    registerGameNetCallback(&GuildBattleCtrl::onMainScoreRank);
    registerGameNetCallback(&GuildBattleCtrl::onBossInfo);
    registerGameNetCallback(&GuildBattleCtrl::onBossHurt);
    registerGameNetCallback(&GuildBattleCtrl::onAreaNum);
    registerGameNetCallback(&GuildBattleCtrl::onMyScore);
    registerGameNetCallback(&GuildBattleCtrl::onGuildScore);
    registerGameNetCallback(&GuildBattleCtrl::onAreaScoreRank);
    registerGameNetCallback(&GuildBattleCtrl::onAllScoreRank);
    registerGameNetCallback(&GuildBattleCtrl::onAreaFirstGuild);
    registerGameNetCallback(&GuildBattleCtrl::onAllFirstGuild);
    registerGameNetCallback(&GuildBattleCtrl::onFlagInfo);
    registerGameNetCallback(&GuildBattleCtrl::onPosInfo);
    registerGameNetCallback(&GuildBattleCtrl::onAreaInfo);
    registerGameNetCallback(&GuildBattleCtrl::onRefreshTime);
}

void GuildBattleCtrl::sendEnterReq() {
    sendGameNetProto(proto::P20900{});
}

void GuildBattleCtrl::sendFirstChief() {
    sendGameNetProto(proto::P20901{});
}

void GuildBattleCtrl::sendMainScoreRank() {
    sendGameNetProto(proto::P20903{});
}

void GuildBattleCtrl::sendBossHurt() {
    sendGameNetProto(proto::P20906{});
}

void GuildBattleCtrl::sendAreaScoreRank() {
    sendGameNetProto(proto::P20911{});
}

void GuildBattleCtrl::sendSwitchArea(int areaNo) {
    sendGameNetProto(proto::P20920{.area_no = proto::fit(areaNo)});
}

// Passed on without being kept, so a screen that is not listening at that moment misses it.
void GuildBattleCtrl::onFirstChief(const proto::U20902& chief) {
    sys::fire(GuildBattleEvent::FIRST_CHIEF, chief);
}

void GuildBattleCtrl::onMainScoreRank(const proto::U20904& rank) {
    sys::fire(GuildBattleEvent::Main_RANK, rank);
}

void GuildBattleCtrl::onBossInfo(const proto::U20905& boss) {
    // Kept before the event goes out, so a listener that calls `getBossInfo` sees this report.
    // `onPosInfo` also takes the boss's `base_id` from it.
    _bossData = boss;
    sys::fire(GuildBattleEvent::BOSS_INFO, boss);
}

void GuildBattleCtrl::onBossHurt(const proto::U20907& hurt) {
    sys::fire(GuildBattleEvent::BOSS_HURT_RANK, hurt);
}

void GuildBattleCtrl::onAreaNum(const proto::U20908& area) {
    _areaData = area;
    sys::fire(GuildBattleEvent::AREA_NUM, area);
}

void GuildBattleCtrl::onMyScore(const proto::U20909& score) {
    sys::fire(GuildBattleEvent::MY_SCORE, score);
}

void GuildBattleCtrl::onGuildScore(const proto::U20910& score) {
    sys::fire(GuildBattleEvent::GUILD_SCORE, score);
}

void GuildBattleCtrl::onAreaScoreRank(const proto::U20912& rank) {
    _scoreRank = rank;
    fireRankInfo();
}

void GuildBattleCtrl::onAllScoreRank(const proto::U20913& rank) {
    _totalRank = rank;
    fireRankInfo();
}

// A half that comes again before its partner replaces the one held.
void GuildBattleCtrl::fireRankInfo() {
    if (!_scoreRank || !_totalRank) return;
    // Both halves are taken out before the event, so the next event needs two new ones: after a
    // 20912 and a 20913 have fired it, another 20912 alone waits for its 20913.
    const proto::U20912 zone = *std::exchange(_scoreRank, std::nullopt);
    const proto::U20913 all = *std::exchange(_totalRank, std::nullopt);
    sys::fire(GuildBattleEvent::RANK_INFO, zone, all);
}

void GuildBattleCtrl::onAreaFirstGuild(const proto::U20914& first) {
    _zoneNumberOneData = first;
    sys::fire(GuildBattleEvent::ZONE_NUMBER_ONE, first);
}

void GuildBattleCtrl::onAllFirstGuild(const proto::U20915& first) {
    _allNumberOneData = first;
    sys::fire(GuildBattleEvent::ALL_NUMBER_ONE, first);
}

void GuildBattleCtrl::onFlagInfo(const proto::U20916& flags) {
    // The whole list is replaced: a flag that the newest report leaves out is gone, and an empty
    // report leaves `getFlagInfo` without a goal.
    _flagData = flags.list;
    sys::fire(GuildBattleEvent::FLAG_INFO, flags);
}

void GuildBattleCtrl::onRefreshTime(const proto::U20922& refresh) {
    sys::fire(GuildBattleEvent::REFRESH_TIME, refresh);
}

// The order of the tests matters. The player's own flag would also match its guild, so the carrier
// is compared first; a zero `rid` is looked at last, once neither the player nor its guild
// matches.
GuildBattleHang::Type GuildBattleCtrl::flagKind(const proto::U20916::Flag& flag) {
    using enum GuildBattleHang::Type;
    using util::Tools::compareId;
    if (compareId(flag.rid, MainRoleVo::instance->id)) return Transport;
    if (compareId(flag.gid, MainRoleVo::instance->guild_id)) return Convoy;
    return flag.rid.isZero() ? Gather : Grab;
}

std::optional<GuildBattleCtrl::FlagGoal> GuildBattleCtrl::getFlagInfo() const {
    using enum GuildBattleHang::Type;
    std::optional<FlagGoal> goal;
    // Convoy fills only an empty goal, while Grab and Gather overwrite whatever is there. With a
    // guild mate's flag 1, another guild's flag 2 and a guild mate's flag 3, the goal becomes 1,
    // then 2, and stays 2.
    for (const proto::U20916::Flag& flag : _flagData) {
        switch (flagKind(flag)) {
            case Transport: return FlagGoal{.type = Transport, .flag = flag.flag};
            case Convoy:
                if (!goal) goal = {.type = Convoy, .flag = flag.flag, .rid = flag.rid};
                break;
            case Grab: goal = {.type = Grab, .flag = flag.flag, .rid = flag.rid}; break;
            case Gather:
                goal = {.type = Gather, .flag = flag.flag, .mon_id = flag.mon_id, .pos = {flag.x, flag.y}};
                break;
            default: break;  // A flag is of none of the other kinds.
        }
    }
    return goal;
}

void GuildBattleCtrl::sendPosInfo(int kind, GuildBattleHang::Type goal) {
    // Recorded before anything is sent, because the reply carries a place alone; a second request
    // replaces the first.
    _posRequest = {kind, goal};
    // A listed flag without a carrier has its place in the list already, so the server is not
    // asked. A number that is not listed gives null here and is asked for.
    if (const auto* const flag = findFlag(kind); flag && flag->rid.isZero()) {
        OperateCtl::instance->doHang();
    } else {
        sendGameNetProto(proto::P20917{.type = proto::fit(kind)});
    }
}

void GuildBattleCtrl::onPosInfo(const proto::U20918& pos) {
    // The reply does not say what it answers, so it serves the latest request.
    const std::optional<PosRequest> request = std::exchange(_posRequest, std::nullopt);
    GuildBattleHang params{.pos = {pos.x, pos.y}};
    WantedEnemy target;
    // Without a recorded request the hang still starts at the reported place, with the default
    // type and no wanted enemy.
    if (request) {
        params.type = request->goal;
        if (request->kind == proto::P20917::kBoss) {
            if (_bossData) target.baseId = static_cast<int>(_bossData->base_id);
        } else if (request->kind != proto::P20917::kMonsters) {
            // The carrier is read from the list as it stands now, not as it stood at the request.
            // If the flag has left the list, `target` stays empty.
            if (const auto* const flag = findFlag(request->kind)) target.rid = flag->rid;
        }
    }
    OperateCtl::instance->doHang(target, params);
}

const proto::U20916::Flag* GuildBattleCtrl::findFlag(int number) const {
    // The pointer leads into `_flagData`, so it must not be held past the next flag report.
    const auto flag = std::ranges::find(_flagData, number, &proto::U20916::Flag::flag);
    return flag == _flagData.end() ? nullptr : &*flag;
}

}  // namespace game
