// What monsters drop.
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/FightFeature.h"

namespace devserver {
namespace {

// Both chances are out of 100 and are tested against a roll from 1 to 100, so 0 never drops and
// 100 always does: the last entry falls from bosses alone.
struct Loot {
    config::ItemAmount item;
    int percent;
    int bossPercent;
};

constexpr Loot kLoot[] = {
    {{20, 0, 200}, 60, 100},   {{3400002, 0, 1}, 10, 100}, {{3010003, 0, 1}, 8, 100},
    {{3020101, 0, 1}, 4, 50},  {{7010101, 0, 1}, 2, 50},   {{8210101, 0, 1}, 2, 50},
    {{4030201, 0, 1}, 2, 100}, {{3030101, 0, 1}, 0, 30},   {{5000004, 0, 1}, 0, 100},
};

class LootFeature final : public GameFeature {
    void init() override {
        server().feature<FightFeature>().killed.connect(
            [this](Session& player, const config::MonsterRow& monster) { drop(player, monster); });
    }

    void drop(Session& player, const config::MonsterRow& monster) {
        const bool isBoss = monster.otype == config::MonsterObjType::BOSS;
        config::Gains gains;
        for (const Loot& loot : kLoot) {
            // Entries are rolled apart from one another, so one kill can drop several items or
            // none. An ordinary monster yields the first entry on a roll of 60 or less, a boss on
            // any roll.
            if (GameServer::roll(1, 100) <= (isBoss ? loot.bossPercent : loot.percent)) gains.push_back(loot.item);
        }
        if (gains.empty()) return;

        auto& world = server().feature<WorldFeature>();
        const engine::Vec2 place = world.positionOf(player);
        proto::U16099 burst{world.landOf(player).id(), static_cast<int32_t>(place.x), static_cast<int32_t>(place.y)};
        for (const config::ItemAmount& gain : gains) {
            burst.items.push_back({gain.base_id, proto::fit(gain.bind), proto::fit(gain.num)});
        }
        player.send(burst);
        // The burst above only names the items to the client; this call hands them over. Both read
        // the same gains, so what is shown and what is given agree.
        server().feature<BagFeature>().give(player, gains);
    }
};

const GameFeature::Registration<LootFeature> kLootFeatureRegistration;

}  // namespace
}  // namespace devserver
