// The bosses, as far as the lobbies ask for them: the rank bosses and their daily token, and the three realms' bosses
// and tokens. A challenge is checked here as a real server checks it (tokens, level) and moves the role onto the boss's
// map; the fight itself is played by `BossFights`. The share boss and the forbidden land have features of their own.
#include <algorithm>
#include <cstdio>

#include "data/cfg/BelongBossData.h"
#include "data/cfg/LevBossData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_204.h"
#include "data/proto/proto_310.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/BossFights.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr int kRankBossMap = 1104;
constexpr int kMijingMap = 1107;
constexpr int kHuanjingMap = 1109;

struct BossState {
    static constexpr std::string_view kKey = "boss";

    bool rankTokenClaimed = false;
    int mijingTokens = 0;
    int huanjingTokens = 0;
    bool tokensGiven = false;
    FIELDS(rankTokenClaimed, mijingTokens, huanjingTokens, tokensGiven)
};

/// The rebirth step of a level: that of the highest step row that the level reaches.
int stepOf(int64_t level) {
    int step = 0;
    for (const auto& row : config::RoleLevData.step) {
        if (row.lev <= level) step = std::max(step, row.step);
    }
    return step;
}

/// A "lev" condition names the step and the level within it; none asks for no level.
int64_t levelNeeded(const config::Conditions& conditions) {
    const auto lev = std::ranges::find(conditions, "lev", &config::Condition::label);
    return lev == conditions.end() ? 0 : lev->target * 100 + lev->target_value;
}

uint32_t hpOf(int monId) {
    const config::MonsterRow* monster = config::MonData.monster.find(monId);
    return monster ? static_cast<uint32_t>(std::clamp<int64_t>(monster->hp_max, 0, UINT32_MAX)) : 0;
}

std::vector<proto::RealmBossEntry> realmList(const config::BelongBossTables::Realm& rows) {
    std::vector<proto::RealmBossEntry> list;
    for (const auto& [key, row] : rows) {
        int floor = 0, id = 0;
        if (std::sscanf(key.c_str(), "%d_%d", &floor, &id) != 2) continue;
        list.push_back({.floor = proto::fit(floor), .id = proto::fit(id)});
    }
    return list;
}

class BossFeature final : public GameFeature {
    void init() override {
        handle(&BossFeature::onRankList);
        handle(&BossFeature::onRankChallenge);
        handle(&BossFeature::onRankToken);
        handle(&BossFeature::onMijingList);
        handle(&BossFeature::onMijingChallenge);
        handle(&BossFeature::onRealmTokens);
        handle(&BossFeature::onMojingList);
        handle(&BossFeature::onMojingChallenge);
        handle(&BossFeature::onHuanjingList);
        handle(&BossFeature::onHuanjingChallenge);
    }

    void onEnterPlay(Session& player) override {
        BossState& state = player.state<BossState>();
        if (std::exchange(state.tokensGiven, true)) return;
        state.mijingTokens = config::BelongBossData.DATA0.init_energy.value;
        state.huanjingTokens = config::BelongBossData.DATA0.huanjing_token.value;
    }

    // The rank bosses

    void onRankList(Session& player, const proto::P20400&) {
        proto::U20401 list{.token = proto::fit(player.state<BossState>().rankTokenClaimed ? 1 : 0)};
        for (const auto& [id, row] : config::LevBossData.DATA1) {
            list.boss_list.push_back(
                {.boss_id = proto::fit(id), .hp = hpOf(row.mon_id), .max_hp = hpOf(row.mon_id), .fire_num = 0});
        }
        player.send(list);
    }

    void onRankToken(Session& player, const proto::P20408&) {
        BossState& state = player.state<BossState>();
        if (state.rankTokenClaimed) return player.notify("今日已领取");
        state.rankTokenClaimed = true;
        bag().give(player, {{config::LevBossData.DATA0.token_id.value, 1, 1}});
        onRankList(player, {});
    }

    void onRankChallenge(Session& player, const proto::P20402& request) {
        const config::LevBossRow* row = config::LevBossData.DATA1.find(static_cast<int>(request.base_id));
        if (!row) return player.notify("首领不存在");
        if (stepOf(roles().get(player, "role_lev")) < row->step) return player.notify("等级不足");
        if (const BossFight* standing = fights().find(kRankBossMap, request.base_id); standing && !standing->isAlive())
            return player.notify("首领尚未复活");
        if (!row->loss.empty() && !bag().take(player, {row->loss.front()})) return player.notify("妖王令不足");
        // The scene closes a little after the boss falls, and takes everyone in it back to the field.
        fights().spawn({.fid = request.base_id,
                        .monsterId = row->mon_id,
                        .mapId = kRankBossMap,
                        .at = row->pos,
                        .respawnSeconds = static_cast<double>(row->reborn),
                        .drops = row->total_gain,
                        .onDeath = [this](const BossDeath&) {
                            fights().countDownMap(kRankBossMap, proto::U13050::kSceneCloses,
                                                  config::LevBossData.DATA0.delay_clear.value,
                                                  [this](Session& each) { fights().leave(each); });
                        }});
        enter(player, kRankBossMap, row->pos);
    }

    // The realms

    void onMijingList(Session& player, const proto::P31001&) {
        player.send(proto::U31002{.list = realmList(config::BelongBossData.DATA1)});
    }
    void onMojingList(Session& player, const proto::P31051&) {
        player.send(proto::U31052{.list = realmList(config::BelongBossData.DATA2)});
    }
    void onHuanjingList(Session& player, const proto::P31061&) {
        player.send(proto::U31062{.list = realmList(config::BelongBossData.DATA3)});
    }

    void onRealmTokens(Session& player, const proto::P31009& request) {
        const BossState& state = player.state<BossState>();
        if (request.type == proto::U31008::kMijing)
            player.send(proto::U31008{.type = request.type, .token = proto::fit(state.mijingTokens)});
        if (request.type == proto::U31008::kHuanjing)
            player.send(proto::U31008{.type = request.type, .token = proto::fit(state.huanjingTokens)});
    }

    void onMijingChallenge(Session& player, const proto::P31003& request) {
        challengeRealm(player, config::BelongBossData.DATA1, request.floor, request.id, kMijingMap);
    }
    void onMojingChallenge(Session& player, const proto::P31053& request) {
        // The demon realm is for holders of the privilege card, which nobody here holds.
        if (!config::BelongBossData.DATA2.contains(config::realmKey(request.floor, request.id)))
            return player.notify("首领不存在");
        player.notify("需要开通特权卡");
    }
    void onHuanjingChallenge(Session& player, const proto::P31063& request) {
        challengeRealm(player, config::BelongBossData.DATA3, request.floor, request.id, kHuanjingMap);
    }

    void challengeRealm(Session& player, const config::BelongBossTables::Realm& realm, int floor, int id, int map) {
        const config::BelongBossRow* row = realm.find(config::realmKey(floor, id));
        if (!row) return player.notify("首领不存在");
        if (roles().get(player, "role_lev") < levelNeeded(row->cond)) return player.notify("等级不足");
        enter(player, map, row->pos);
    }

    // Into a boss map and back

    void enter(Session& player, int mapId, engine::Vec2 at) { fights().enter(player, mapId, at); }

    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }
    BossFights& fights() const { return server().feature<BossFights>(); }
};

const GameFeature::Registration<BossFeature> kRegistration;

}  // namespace
}  // namespace devserver
