#include "game/guild/battle/GuildBattleCtrl.h"

#include "engine/base/Log.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildBattleCtrl> kModule("guildBattle");

}  // namespace

int GuildBattleCtrl::getBattleWing(int64_t battleStatus) {
    switch (battleStatus) {
        case 2: return 4802;
        case 4: return 4801;
        case 8: return 4803;
        default: return 0;
    }
}

void GuildBattleCtrl::openTowerScene() {
    notBuilt("GuildBattleCtrl::openTowerScene");
}

void GuildBattleCtrl::closeTowerScene() {
    notBuilt("GuildBattleCtrl::closeTowerScene");
}

void GuildBattleCtrl::init() {
    registerGameNetCallback(&GuildBattleCtrl::onBossInfo);
    registerGameNetCallback(&GuildBattleCtrl::onFlagInfo);
    registerGameNetCallback(&GuildBattleCtrl::onPosInfo);
}

std::optional<GuildBattleCtrl::FlagGoal> GuildBattleCtrl::getFlagInfo() const {
    using enum GuildBattleHang::Type;
    using util::Tools::compareId;
    std::optional<FlagGoal> goal;
    for (const proto::U20916::Flag& flag : _flagData) {
        if (compareId(flag.rid, MainRoleVo::instance->id)) return FlagGoal{.type = Transport, .flag = flag.flag};
        if (compareId(flag.gid, MainRoleVo::instance->guild_id)) {
            if (!goal) goal = {.type = Convoy, .flag = flag.flag, .rid = flag.rid};
        } else if (!flag.rid.isZero()) {
            goal = {.type = Grab, .flag = flag.flag, .rid = flag.rid};
        } else {
            goal = {.type = Gather, .flag = flag.flag, .mon_id = flag.mon_id, .pos = {flag.x, flag.y}};
        }
    }
    return goal;
}

void GuildBattleCtrl::sendPosInfo(int kind, GuildBattleHang::Type goal) {
    _posRequest = {kind, goal};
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
    if (request) {
        params.type = request->goal;
        if (request->kind == kBossPos && _bossData) target.baseId = static_cast<int>(_bossData->base_id);
        if (const auto* const flag = findFlag(request->kind)) target.rid = flag->rid;
    }
    OperateCtl::instance->doHang(target, params);
}

const proto::U20916::Flag* GuildBattleCtrl::findFlag(int number) const {
    const auto flag = std::ranges::find(_flagData, number, &proto::U20916::Flag::flag);
    return flag == _flagData.end() ? nullptr : &*flag;
}

}  // namespace game
