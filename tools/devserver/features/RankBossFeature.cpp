// The rank bosses of each level step: their list with each boss's own state, the day's token, and the challenge,
// checked as a real server checks it (a boss of the tables, the role's step, a boss that is not dead, the token it
// costs). A challenge stands the boss on its lair and takes the role in; the fight itself is played by `BossFights`.
// The bosses share one map, but each scene is its boss's own, as the client's automatic battle takes any boss of the
// scene for the one it came for: a challenger sees, and hears the fight of, the boss it last challenged only. When the
// boss falls, the scene of those who came for it closes a little later and takes them back to the field. A boss that
// nobody has challenged yet stands alive at full health.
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

namespace devserver {
namespace {

constexpr int kRankBossMap = 1104;
constexpr int kVeteranTokens = 3;

struct RankBossRecord {
    static constexpr std::string_view kKey = "rankBoss";

    int64_t tokenDay = -1;    ///< The server day on which the day's token was last claimed.
    uint32_t challenged = 0;  ///< The boss whose scene the role last went into.
    FIELDS(tokenDay, challenged)
};

uint32_t fullHpOf(int monId) {
    const config::MonsterRow* monster = config::MonData.monster.find(monId);
    return monster ? static_cast<uint32_t>(std::clamp<int64_t>(monster->hp_max, 0, UINT32_MAX)) : 0;
}

class RankBossFeature final : public GameFeature {
    void init() override {
        handle(&RankBossFeature::onList);
        handle(&RankBossFeature::onChallenge);
        handle(&RankBossFeature::onToken);
        // A veteran comes with the tokens of a few challenges.
        bag().veteranStock.push_back({config::LevBossData.DATA0.token_id.value, 1, kVeteranTokens});
    }

    int64_t today() const { return server().today(); }

    void onList(Session& player, const proto::P20400&) {
        const bool claimed = player.state<RankBossRecord>().tokenDay == today();
        proto::U20401 list{.token = proto::fit(claimed ? proto::U20401::kClaimed : 0)};
        for (const auto& [id, row] : config::LevBossData.DATA1) {
            const uint32_t full = fullHpOf(row.mon_id);
            proto::RankBossState& boss = list.boss_list.emplace_back(
                proto::RankBossState{.boss_id = proto::fit(id), .hp = full, .max_hp = full});
            const BossFight* fight = fights().find(kRankBossMap, boss.boss_id);
            if (!fight) continue;
            boss.reborn_ts = fight->respawnsAt;
            boss.hp = static_cast<uint32_t>(std::clamp<int64_t>(fights().hpOf(*fight), 0, UINT32_MAX));
            boss.fire_num = proto::fit(std::ranges::count_if(fights().playersOn(kRankBossMap), [&](Session* each) {
                return each->state<RankBossRecord>().challenged == boss.boss_id;
            }));
            boss.killer = fight->lastKiller;
        }
        player.send(list);
    }

    void onToken(Session& player, const proto::P20408&) {
        RankBossRecord& record = player.state<RankBossRecord>();
        if (record.tokenDay == today()) return player.notify("今日已领取");
        const config::Gains token{{config::LevBossData.DATA0.token_id.value, 1, 1}};
        if (!BagFeature::hasRoom(player, token)) return player.notify(BagFeature::kNoRoom);
        record.tokenDay = today();
        bag().give(player, token);
        onList(player, {});
    }

    void onChallenge(Session& player, const proto::P20402& request) {
        const config::LevBossRow* row = config::LevBossData.DATA1.find(static_cast<int>(request.base_id));
        if (!row) return player.notify("首领不存在");
        if (config::RoleLevData.stepOf(roles().get(player, "role_lev")) < row->step) return player.notify("等级不足");
        if (const BossFight* standing = fights().find(kRankBossMap, request.base_id); standing && !standing->isAlive())
            return player.notify("首领尚未复活");
        if (!row->loss.empty() && !bag().take(player, {row->loss.front()})) return player.notify("妖王令不足");
        const uint32_t bossId = request.base_id;
        // The table puts the bosses at one point, the hang point of automatic battle; each has its lair about it.
        const engine::Vec2 lair = fights().lairOf(kRankBossMap, row->pos, static_cast<int>(bossId) - 1);
        const BossFight& fight = fights().spawn(
            {.fid = bossId,
             .monsterId = row->mon_id,
             .mapId = kRankBossMap,
             .at = lair,
             .respawnSeconds = row->reborn * kSecondsPerMinute,
             .drops = row->total_gain,
             .onDeath = [this, bossId](const BossDeath& death) { closeScene(bossId, death); },
             .watchedBy = [bossId](const Session& each) { return each.state<RankBossRecord>().challenged == bossId; }});
        player.state<RankBossRecord>().challenged = bossId;
        fights().enter(player, kRankBossMap, fights().arrivalAt(kRankBossMap, row->pos, fight.spec.at));
    }

    /// Those who came for the boss, or fought it, leave a little after its fall.
    void closeScene(uint32_t bossId, const BossDeath& death) {
        for (Session* each : fights().playersOn(kRankBossMap)) {
            const bool fought = std::ranges::any_of(
                death.ranking, [&](const proto::BossHurt& place) { return place.id == each->role().id; });
            if (!fought && each->state<RankBossRecord>().challenged != bossId) continue;
            fights().countDown(*each, proto::U13050::kSceneCloses, config::LevBossData.DATA0.delay_clear.value,
                               [this](Session& leaving) { fights().leave(leaving); });
        }
    }

    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }
    BossFights& fights() const { return server().feature<BossFights>(); }
};

const GameFeature::Registration<RankBossFeature> kRankBossFeatureRegistration;

}  // namespace
}  // namespace devserver
