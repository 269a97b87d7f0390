/*
 * Measures what one kill brings before, during and after the effect of experience potions. Potions
 * go straight into the bag and are drunk through P16011, and each measurement reports a kill to
 * FightFeature and reads the experience gained.
 */
#include "data/cfg/MonData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_160.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

constexpr int kHalfPotion = 4000001;   // 50 % more
constexpr int kWholePotion = 4000002;  // 100 % more
constexpr int kMonster = 10101;

class ServerExpPotions : public GameTest {
protected:
    // Gives 0 when no copy is left; the last drink of the test sends that id and must change
    // nothing.
    uint32_t copyOf(int baseId) {
        for (const proto::ItemEntry& copy : ann.session().state<Belongings>().bag) {
            if (copy.base_id == static_cast<uint32_t>(baseId)) return copy.id;
        }
        return 0;
    }
    void drink(int baseId) {
        ann.send(proto::P16011{.id = copyOf(baseId), .quantity = 1, .base_id = proto::fit(baseId)});
    }
    /// The experience that a kill brings now.
    int64_t killExp() {
        RoleFeature& roles = server().feature<RoleFeature>();
        // Starting from zero makes the value read afterwards the gain of this kill alone.
        roles.set(ann.session(), "assets_exp", 0);
        server().feature<FightFeature>().killed(ann.session(), config::MonData.monster.at(kMonster));
        return roles.get(ann.session(), "assets_exp");
    }

    GameClient ann = play("安");
    BagFeature& bag = server().feature<BagFeature>();
};

TEST_F(ServerExpPotions, APotionTakesOneAndRaisesKillExperienceForAnHour) {
    // With 100 % more a kill brings this base, with 50 % half of it, and without a potion nothing.
    const int64_t base = config::RoleLevData.lev.at(config::MonData.monster.at(kMonster).lev).exp / 2;
    ASSERT_GT(base, 0);
    bag.give(ann.session(), {{kHalfPotion, 1, 2}, {kWholePotion, 1, 1}});
    EXPECT_EQ(killExp(), 0);

    drink(kHalfPotion);
    EXPECT_EQ(bag.count(ann.session(), kHalfPotion), 1);
    EXPECT_EQ(killExp(), base / 2);
    drink(kWholePotion);
    drink(kHalfPotion);  // the better share stays
    EXPECT_EQ(killExp(), base);
    EXPECT_EQ(bag.count(ann.session(), kWholePotion), 0);

    // One second past the hour.
    advance(3601);
    EXPECT_EQ(killExp(), 0);
    drink(kWholePotion);  // none left
    EXPECT_EQ(killExp(), 0);
}

}  // namespace
}  // namespace devserver
