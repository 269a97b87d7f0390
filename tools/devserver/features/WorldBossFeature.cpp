// The world bosses of the timed activity. While the activity runs, a role whose level meets a boss's condition may
// challenge it and is taken onto the world-boss map, where the boss stands for everyone there; the boss-fight core
// ranks the damage, and each ranking names its top damage dealer to the map. At a boss's death everyone who fought it
// and still holds a seal point takes its rewards for one point, the top three their places' rewards, and the top
// damage dealer owns it and takes its drop. With no seal point left a role does the bosses no harm.
#include <algorithm>
#include <cstdint>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/MonData.h"
#include "data/cfg/WorldBossData.h"
#include "data/proto/proto_206.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/fight/BossFights.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr int kWorldBossMap = 1105;
/// The table gives no respawn: a boss comes back ten minutes after its death, so that one activity sees it again.
constexpr double kRespawnSeconds = 10 * kSecondsPerMinute;

struct WorldBossTokens {
    static constexpr std::string_view kKey = "worldBoss";

    int tokens = 0;
    bool tokensGiven = false;
    FIELDS(tokens, tokensGiven)
};

uint32_t worldBossFeatureFullHpOf(int monId) {
    const config::MonsterRow* monster = config::MonData.monster.find(monId);
    return monster ? static_cast<uint32_t>(std::clamp<int64_t>(monster->hp_max, 0, UINT32_MAX)) : 0;
}

class WorldBossFeature final : public GameFeature {
    void init() override {
        handle(&WorldBossFeature::onList);
        handle(&WorldBossFeature::onTokens);
        handle(&WorldBossFeature::onChallenge);
        fights().ranked.connect([this](const BossFight& fight) { onRanked(fight); });
        // Without a seal point nothing on the world-boss map takes harm from the role.
        server().feature<FightFeature>().spares.push_back([this](Session& player, const Creature&) {
            return world().landOf(player).id() == kWorldBossMap && player.state<WorldBossTokens>().tokens <= 0;
        });
        // The seal reset item gives back a seal point for each copy used.
        bag().uses[config::WorldBossData.DATA3.reset_item.value] = [this](Session& player, const proto::ItemEntry& copy,
                                                                          int64_t quantity) {
            BagFeature::takeFromCopy(player, copy.id, quantity);
            WorldBossTokens& state = player.state<WorldBossTokens>();
            state.tokens = static_cast<int>(std::min<int64_t>(int64_t{state.tokens} + quantity, INT32_MAX));
            onTokens(player, {});
        };
    }

    void onEnterPlay(Session& player) override {
        WorldBossTokens& state = player.state<WorldBossTokens>();
        if (std::exchange(state.tokensGiven, true)) return;
        state.tokens = config::WorldBossData.DATA3.default_num.value;
    }

    void onList(Session& player, const proto::P20600&) {
        proto::U20601 list{.sec = server().now()};
        const auto onMap =
            static_cast<uint16_t>(std::min<size_t>(fights().playersOn(kWorldBossMap).size(), UINT16_MAX));
        for (const auto& [id, row] : config::WorldBossData.DATA1) {
            proto::WorldBossState boss{.boss_id = proto::fit(id),
                                       .hp = worldBossFeatureFullHpOf(row.mon_id),
                                       .max_hp = worldBossFeatureFullHpOf(row.mon_id)};
            if (BossFight* fight = fights().find(kWorldBossMap, boss.boss_id)) {
                boss.hp = static_cast<uint32_t>(std::clamp<int64_t>(fights().hpOf(*fight), 0, boss.max_hp));
                boss.fire_num = onMap;
                boss.killer = fight->lastKiller;
            }
            list.boss_list.push_back(std::move(boss));
        }
        player.send(list);
    }

    void onTokens(Session& player, const proto::P20605&) {
        player.send(proto::U20606{.num = proto::fit(player.state<WorldBossTokens>().tokens)});
    }

    void onChallenge(Session& player, const proto::P20602& request) {
        const config::WorldBossRow* row = config::WorldBossData.DATA1.find(static_cast<int>(request.base_id));
        if (!row) return player.notify("妖王不存在");
        if (!activities().runningOfType(config::ACTIVITY::ACT_TYPE_WORLD_BOSS)) return player.notify("妖王尚未现身");
        if (roles().get(player, "role_lev") < levelNeeded(row->cond)) return player.notify("等级不足");
        const BossFight& fight = fights().spawn(specOf(*row));
        if (!fight.isAlive()) return player.notify("妖王已被击杀，请等待下次现身");
        fights().enter(player, kWorldBossMap, fights().arrivalAt(kWorldBossMap, row->pos, fight.spec.at));
    }

    BossSpec specOf(const config::WorldBossRow& row) {
        return {
            .fid = proto::fit(row.boss_id),
            .monsterId = row.mon_id,
            .mapId = kWorldBossMap,
            // The table puts the bosses at one point, the hang point of automatic battle; each has its lair about it.
            .at = fights().lairOf(kWorldBossMap, row.pos, row.boss_id - 1),
            .respawnSeconds = kRespawnSeconds,
            .ownership = BossOwnership::TopDamage,
            .drops = row.max_hurt_gain,
            .onDeath = [this](const BossDeath& death) { onDeath(death); }};
    }

    /// The top damage dealer, to everyone on the map, each time the ranking goes out.
    void onRanked(const BossFight& fight) {
        if (fight.spec.mapId != kWorldBossMap) return;
        const std::vector<proto::BossHurt> ranking = fight.ranking();
        if (ranking.empty()) return;
        const proto::U20604 top{.f_id = fight.spec.fid,
                                .id = ranking.front().id,
                                .name = ranking.front().name,
                                .hurt = ranking.front().hurt};
        for (Session* player : fights().playersOn(kWorldBossMap)) player->send(top);
    }

    void onDeath(const BossDeath& death) {
        const config::WorldBossRow* row = config::WorldBossData.DATA1.find(static_cast<int>(death.fight.spec.fid));
        if (!row) return;
        for (size_t place = 0; place < death.ranking.size(); ++place) {
            Session* player = server().findPlayer(death.ranking[place].id);
            if (!player) continue;
            // It took part, rewarded or not.
            server().feature<OpenActivityFeature>().countPlay(*player, PlayKind::kWorldBoss);
            WorldBossTokens& state = player->state<WorldBossTokens>();
            if (state.tokens <= 0) continue;
            --state.tokens;
            config::Gains gains = row->total_gain;
            if (place < row->rank_gain.size()) gains.push_back(row->rank_gain[place]);
            bag().give(*player, gains);
            onTokens(*player, {});
        }
    }

    BossFights& fights() const { return server().feature<BossFights>(); }
    ActivityFeature& activities() const { return server().feature<ActivityFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
};

const GameFeature::Registration<WorldBossFeature> kWorldBossFeatureRegistration;

}  // namespace
}  // namespace devserver
