// The rank bosses and their daily token. A challenge is checked here as a real server checks it (tokens, level) and
// moves the role onto the boss's map; the fight itself is played by `BossFights`. The share boss, the forbidden land
// and the realms have features of their own.
#include <algorithm>

#include "data/cfg/LevBossData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_204.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/BossFights.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr int kRankBossMap = 1104;

struct BossState {
    static constexpr std::string_view kKey = "boss";

    bool rankTokenClaimed = false;
    FIELDS(rankTokenClaimed)
};

/// The rebirth step of a level: that of the highest step row that the level reaches.
int stepOf(int64_t level) {
    int step = 0;
    for (const auto& row : config::RoleLevData.step) {
        if (row.lev <= level) step = std::max(step, row.step);
    }
    return step;
}

uint32_t hpOf(int monId) {
    const config::MonsterRow* monster = config::MonData.monster.find(monId);
    return monster ? static_cast<uint32_t>(std::clamp<int64_t>(monster->hp_max, 0, UINT32_MAX)) : 0;
}

class BossFeature final : public GameFeature {
    void init() override {
        handle(&BossFeature::onRankList);
        handle(&BossFeature::onRankChallenge);
        handle(&BossFeature::onRankToken);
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
