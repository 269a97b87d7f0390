// The experience potions that the experience dungeon offers. A use takes one potion and, for an hour of the server's
// time, adds the potion's share to the experience of every kill; using one while another works starts the hour again
// with the better share.
#include <algorithm>

#include "data/cfg/DungeonExpData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/RoleLevData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr uint32_t kHour = 3600;
constexpr int64_t kPerMille = 1000;

/// The potion at work for a role.
struct PotionBonus {
    static constexpr std::string_view kKey = "expPotion";
    int perMille = 0;
    uint32_t until = 0;
    FIELDS(perMille, until)
};

class ExpPotionFeature final : public GameFeature {
    void init() override {
        for (const auto& row : config::DungeonExpData.buyExp) {
            if (row.loss.empty()) continue;
            const config::ItemAmount potion = row.loss.front();
            bag().uses[potion.base_id] = [this, potion, share = row.mul](Session& player, const proto::ItemEntry& copy,
                                                                         int64_t quantity) {
                drink(player, copy, potion, share, quantity);
            };
        }
        server().feature<FightFeature>().killed.connect(
            [this](Session& player, const config::MonsterRow& monster) { addBonus(player, monster); });
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }

    void drink(Session& player, const proto::ItemEntry& copy, const config::ItemAmount& potion, int share,
               int64_t quantity) {
        if (quantity < potion.num || static_cast<int64_t>(copy.quantity) < potion.num) return player.notify("物品不足");
        BagFeature::takeFromCopy(player, copy.id, potion.num);
        PotionBonus& bonus = player.state<PotionBonus>();
        bonus.perMille = bonus.until > server().now() ? std::max(bonus.perMille, share) : share;
        bonus.until = server().now() + kHour;
        player.notify(fmt::format("一小时内击败怪物所得经验提高{}%", bonus.perMille / 10));
    }

    void addBonus(Session& player, const config::MonsterRow& monster) {
        const PotionBonus& bonus = player.state<PotionBonus>();
        if (bonus.until <= server().now() || bonus.perMille <= 0) return;
        const auto* level = config::RoleLevData.lev.find(monster.lev);
        // Kills are worth half the experience of a level of the monster's own.
        const int64_t base = level ? level->exp / 2 : 0;
        if (base > 0) server().feature<RoleFeature>().gainExp(player, base * bonus.perMille / kPerMille);
    }
};

const GameFeature::Registration<ExpPotionFeature> kExpPotionFeatureRegistration;

}  // namespace
}  // namespace devserver
