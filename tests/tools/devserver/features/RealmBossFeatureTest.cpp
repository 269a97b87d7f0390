/*
 * Drives boss fights in three realms, each with its own map and its own family of list, enter and
 * holder messages. A client is set at a level, asks to enter a floor, and strikes the boss found
 * on the map; the tests then read the tokens, the holder of the drop, the health and the return
 * time from the messages. The role's step decides which floors are listed and open, and tokens are
 * paid when a boss is owned, not at the door. The clock moves only by hand, so a test has to
 * advance it before it reads what a blow or a timer brings.
 */
#include "data/cfg/BelongBossData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_310.h"
#include "devserver/features/RealmTokens.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;

constexpr int kMijingMap = 1107;
constexpr int kMojingMap = 1108;
constexpr int kHuanjingMap = 1109;
/// Level 1 of step 4.
constexpr int kStep4 = 401;

// Adds helpers on top of the boss fixture that boil lists down to comparable values and aim blows
// at the boss of a realm map.
class ServerRealms : public BossTest {
protected:
    static std::vector<std::pair<int, int>> bossesOf(const std::vector<RealmBossEntry>& list) {
        std::vector<std::pair<int, int>> bosses;
        for (const RealmBossEntry& entry : list) bosses.emplace_back(entry.floor, entry.id);
        return bosses;
    }
    static std::vector<int> floorsOf(const std::vector<RealmBossEntry>& list) {
        std::vector<int> floors;
        // Only neighbouring repeats are dropped, so the entries have to come grouped by floor: 3,
        // 3, 4 gives {3, 4}, while 3, 4, 3 would give {3, 4, 3} and fail a comparison. The tests
        // thereby check the order of the list as well.
        for (const RealmBossEntry& entry : list) {
            if (floors.empty() || floors.back() != entry.floor) floors.push_back(entry.floor);
        }
        return floors;
    }
    static std::vector<std::string> namesOf(const std::vector<RealmBossOwner>& owners) {
        std::vector<std::string> names;
        for (const RealmBossOwner& owner : owners) names.push_back(owner.name);
        return names;
    }
    Creature& bossOn(int mapId) {
        auto& creatures = world().land(mapId).creatures();
        // A realm boss is told from other creatures by a row id of 60000 or more. The first match
        // is returned by reference, so a test can write to the living creature, as the kill below
        // does with its health.
        const auto boss = std::ranges::find_if(creatures, [](const Creature& each) { return each.row->id >= 60000; });
        if (boss == creatures.end()) engine::fail("no realm boss on map {}", mapId);
        return *boss;
    }
    void hit(GameClient& client, int mapId, int64_t damage) {
        strike(client, bossOn(mapId).id, damage);
        // The clock moves on after the blow so that its effects have been worked out and sent
        // before the test reads them.
        advance(1.1);
    }
};

TEST_F(ServerRealms, ListsTheFloorsOfTheRolesStepWithTheirBosses) {
    GameClient ann = at("安", kStep4);
    ann.send(P31001{});
    const U31002 secret = ann.take<U31002>();
    EXPECT_THAT(floorsOf(secret.list), ElementsAre(3, 4, 5));
    EXPECT_EQ(secret.list.size(), 9u);
    ann.send(P31051{});
    EXPECT_THAT(floorsOf(ann.take<U31052>().list), ElementsAre(3, 4, 5));
    // The illusion realm's floors lie five below the step.
    roles().setLevel(ann.session(), 801);
    ann.send(P31061{});
    EXPECT_THAT(floorsOf(ann.take<U31062>().list), ElementsAre(2, 3, 4));
    for (const RealmBossEntry& entry : secret.list) {
        EXPECT_EQ(entry.end_time, 0u) << "every boss stands until it is killed";
        EXPECT_TRUE(entry.kill_his.empty());
    }
}

TEST_F(ServerRealms, AChallengeIsCheckedAndEachSecretRealmBossOwnedCostsAToken) {
    // Level 350 lies in step 3, which is why floor 3 can be entered below while floor 4 still
    // waits for level 401.
    GameClient ann = at("安", 350);
    // A refusal is recognised by the role still standing on the field map. That tells something
    // only if the role was there before the request, so the test has to leave the realm before it
    // uses this again.
    const auto refused = [&](MessageRef request) {
        into(ann, request);
        return mapOf(ann) == kFieldMap;
    };
    EXPECT_TRUE(refused(P31003{.floor = 9, .id = 1})) << "no such boss";
    EXPECT_TRUE(refused(P31003{.floor = 4, .id = 1})) << "level 401 needed";
    EXPECT_TRUE(refused(P31003{.floor = 1, .id = 1})) << "a floor of another step";

    // Entering with the last token spends nothing, so that the role can still harm the boss; owning it costs the token.
    ann.session().state<RealmTokens>().mijing = 1;
    into(ann, P31003{.floor = 3, .id = 2});
    ASSERT_EQ(mapOf(ann), kMijingMap);
    EXPECT_TRUE(ann.takeAll<U31008>().empty()) << "nothing is spent before the boss falls";
    // The boss table is keyed by floor and id joined with an underscore, so "3_2" is the boss of
    // the request above. Its monster row gives the full health, and a blow of twice that is meant
    // to fell it at once.
    const int64_t hpMax = config::MonData.monster.at(config::BelongBossData.DATA1.at("3_2").mon_id).hp_max;
    hit(ann, kMijingMap, 2 * hpMax);
    const U31008 spent = ann.take<U31008>();
    EXPECT_EQ(spent.type, U31008::kMijing);
    // The one token held at the door is gone: 1 - 1 = 0.
    EXPECT_EQ(spent.token, 0);
    // Back to the field first; the refusal checked next could not be told from staying in the
    // realm otherwise.
    ann.send(P13014{});
    advance(0.1);
    ASSERT_EQ(mapOf(ann), kFieldMap);
    EXPECT_TRUE(refused(P31003{.floor = 3, .id = 2})) << "no token left";
    EXPECT_TRUE(ann.takeAll<U31008>().empty()) << "a refusal spends nothing";
    // Asking outright shows the count is still 0, so the refused entry did not push it below.
    ann.send(P31009{.type = U31008::kMijing});
    EXPECT_EQ(ann.take<U31008>().token, 0);

    // The realm's item gives tokens back, one for each used.
    const auto item = static_cast<uint32_t>(config::BelongBossData.DATA0.mijing_item.value);
    bag().give(ann.session(), {{static_cast<int>(item), 1, 3}});
    const auto& held = ann.session().state<Belongings>().bag;
    // The request names the bag entry by its own id, which is looked up through the item's base
    // id, and uses 2 of the 3 given. Tokens go from 0 to 2 and one item stays in the bag.
    ann.send(P16011{std::ranges::find(held, item, &ItemEntry::base_id)->id, 2, item});
    EXPECT_EQ(ann.take<U31008>().token, 2);
    EXPECT_EQ(bag().count(ann.session(), static_cast<int>(item)), 1);
    EXPECT_FALSE(refused(P31003{.floor = 3, .id = 2}));
}

TEST_F(ServerRealms, TheDemonRealmTakesOnlyHoldersOfThePrivilegeCard) {
    GameClient ann = at("安", kStep4);
    into(ann, P31053{.floor = 4, .id = 1});
    EXPECT_EQ(mapOf(ann), kFieldMap);
    // The request before and the one after are the same, so this attribute alone makes the
    // difference.
    roles().set(ann.session(), "tequan", 1);
    into(ann, P31053{.floor = 4, .id = 1});
    EXPECT_EQ(mapOf(ann), kMojingMap);
    EXPECT_TRUE(ann.takeAll<U31008>().empty()) << "the demon realm has no tokens";
    ann.send(P31054{});
    const U31055 info = ann.take<U31055>();
    EXPECT_EQ(info.floor, 4);
    EXPECT_EQ(info.id, 1);
    // Another realm's question is not answered here.
    ann.send(P31004{});
    ann.send(P31064{});
    advance(0.1);
    EXPECT_TRUE(ann.takeAll<U31005>().empty());
    EXPECT_TRUE(ann.takeAll<U31065>().empty());
}

TEST_F(ServerRealms, TheTopDamageDealerHoldsTheDropAndTakesItAtTheDeath) {
    GameClient ann = at("安", kStep4);
    GameClient bo = at("波", kStep4);
    into(ann, P31063{.floor = 1, .id = 1});
    EXPECT_EQ(mapOf(ann), kFieldMap) << "step 4 is below the illusion realm";
    // Level 601 is in step 6, and 6 - 5 = 1 brings floor 1 of this realm within reach.
    roles().setLevel(ann.session(), 601);
    roles().setLevel(bo.session(), 601);
    into(ann, P31063{.floor = 1, .id = 1});
    into(bo, P31063{.floor = 1, .id = 1});
    ASSERT_EQ(mapOf(bo), kHuanjingMap);
    ann.send(P31064{});
    const U31065 before = ann.take<U31065>();
    EXPECT_EQ(before.time, 0u);
    EXPECT_TRUE(before.list.empty()) << "nobody holds it before a blow";

    // The weaker blow comes first, so the lead has to pass from one role to the other. The last
    // holder message is the one that counts, as earlier ones may name the first striker.
    hit(bo, kHuanjingMap, 1000);
    hit(ann, kHuanjingMap, 5000);
    EXPECT_THAT(namesOf(bo.takeAll<U31065>().back().list), ElementsAre("安"));
    bo.send(P31006{});
    const U31007 health = bo.takeAll<U31007>().back();
    const config::BelongBossRow& row = config::BelongBossData.DATA3.at("1_1");
    EXPECT_EQ(health.hp_max, config::MonData.monster.at(row.mon_id).hp_max);
    EXPECT_LT(health.hp, health.hp_max);

    // The killing blow is the other's, but the top of the ranking owns the boss.
    const int64_t held = bag().count(ann.session(), row.show_gain.front().base_id);
    // Blows are rolled and may strike twice as hard: the big one cannot fell the boss, and the last is made to.
    hit(ann, kHuanjingMap, 20'000);
    ASSERT_GT(ann.takeAll<U31007>().back().hp, 0u) << "still standing";
    // With 1 health left the next blow surely kills. It is asked for 300,000, far above the other
    // role's 5,000 and 20,000, so the expected owner also shows that a killing blow does not rank
    // by its full size.
    bossOn(kHuanjingMap).hp = 1;
    hit(bo, kHuanjingMap, 300'000);
    const U31065 dead = ann.takeAll<U31065>().back();
    // A time in the future marks a fallen boss and says when it returns; 0 marks a standing one.
    // The list of holders is emptied at the death.
    EXPECT_GT(dead.time, server().now());
    EXPECT_TRUE(dead.list.empty());
    EXPECT_EQ(ann.takeAll<U31007>().back().hp, 0u);
    EXPECT_GT(bag().count(ann.session(), row.show_gain.front().base_id), held) << "the top damage dealer owns it";
    const std::vector<U31008> charged = ann.takeAll<U31008>();
    ASSERT_EQ(charged.size(), 1u) << "the owner pays a token for the drop";
    EXPECT_EQ(charged.front().type, U31008::kHuanjing);
    // The role began with the configured number of tokens, and one owned boss takes one of them.
    EXPECT_EQ(charged.front().token, config::BelongBossData.DATA0.huanjing_token.value - 1);
    EXPECT_TRUE(bo.takeAll<U31008>().empty());

    ann.send(P31061{});
    const U31062 list = ann.take<U31062>();
    const auto boss =
        std::ranges::find_if(list.list, [](const RealmBossEntry& e) { return e.floor == 1 && e.id == 1; });
    ASSERT_NE(boss, list.list.end());
    EXPECT_EQ(boss->end_time, dead.time);
    ASSERT_EQ(boss->kill_his.size(), 1u);
    // The history names who struck last, which here is not the role that got the drop.
    EXPECT_EQ(boss->kill_his.front().name, "波") << "the killer";

    // Back once its time has run: those waiting are told.
    advance(dead.time - server().now() + 1.5);
    EXPECT_EQ(ann.takeAll<U31065>().back().time, 0u);
    bo.send(P31006{});
    const U31007 back = bo.takeAll<U31007>().back();
    EXPECT_EQ(back.hp, back.hp_max);
}

}  // namespace
}  // namespace devserver
