/*
 * Checks the events that pay for gold recharged or spent: bags sold at a price, rows opened by a
 * total, rewards by days of recharge, gifts per full amount, and points to exchange. The tests
 * bring a role's gold to a known state, claim rows with P30805 and read the event's counts from
 * U30804. Recharging goes through a chat command and spending through the assets_gold attribute,
 * and the two are counted apart. Amounts are picked at or just below a threshold, so that one more
 * claim shows the limit.
 */
#include "data/proto/proto_101.h"
#include "data/proto/proto_308.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kDay = GameServer::kSecondsPerDay;
constexpr uint32_t kTimedBags = 100900;
constexpr uint32_t kTotalCharge = 101000;
constexpr uint32_t kDailyRecharge = 101100;
constexpr uint32_t kPoints = 101500;
constexpr uint32_t kRechargeGift = 102100;
constexpr uint32_t kConsumeGift = 102200;

class ServerChargeEvents : public WorldTest {
protected:
    void SetUp() override { restart(0, false, true); }  // recharges by the game master's command
    // A row's number is its event's followed by four digits: event 101000 and row 2 give
    // 1010000002. Rows below 10,000 keep the events apart.
    static uint32_t lib(uint32_t event, uint32_t n) { return event * 10000 + n; }

    // Ten cents make one gold, so 3000 cents are 300 gold.
    void recharge(GameClient& client, int cents) {
        client.send(P10102{.cmd = fmt::format("充值 1 {}", cents)});
        client.take<U10103>();
    }
    /// Whether the claim went through; the answer's fresh data is left for the test.
    bool claim(GameClient& client, uint32_t lib) {
        client.send(P30805{.lib = lib});
        return !client.takeAll<U30806>().empty();
    }
    U30804 data(GameClient& client, uint32_t event) {
        // Data sent earlier is dropped, so that what is taken answers this request.
        client.takeAll<U30804>();
        client.send(P30803{.id = event});
        return client.take<U30804>();
    }
    int64_t held(GameClient& client, int baseId) {
        return server().feature<BagFeature>().count(client.session(), baseId);
    }
    int64_t gold(GameClient& client) { return roles().get(client.session(), "assets_gold"); }
    /// Spends that much gold, raising the role's gold first, which counts as no spending.
    void spend(GameClient& client, int64_t amount) {
        // The balance ends where it began: with 100 gold, spending 350 goes up to 450 and back to
        // 100. The second line reads the gold anew and relies on the first having been applied.
        roles().set(client.session(), "assets_gold", gold(client) + amount);
        roles().set(client.session(), "assets_gold", gold(client) - amount);
    }
};

TEST_F(ServerChargeEvents, AGiftBagIsSoldForItsPriceUntilItsLimitAndItsPurchasesComeWithTheData) {
    GameClient ann = play("安");
    roles().set(ann.session(), "assets_gold", 100);
    const uint32_t bag = lib(kTimedBags, 1);  // 68 gold, three a role
    EXPECT_FALSE(claim(ann, lib(kTimedBags, 5))) << "888 gold";
    EXPECT_EQ(gold(ann), 100);

    const int64_t stones = held(ann, 3010002);
    EXPECT_TRUE(claim(ann, bag));
    EXPECT_EQ(gold(ann), 32);
    EXPECT_EQ(held(ann, 3010002), stones + 20);
    const U30824 bought = ann.take<U30824>();
    ASSERT_EQ(bought.his.size(), 1u);
    EXPECT_EQ(bought.his[0].count, 1);

    roles().set(ann.session(), "assets_gold", 1000);
    EXPECT_TRUE(claim(ann, bag)) << "bought again";
    EXPECT_TRUE(claim(ann, bag));
    EXPECT_FALSE(claim(ann, bag)) << "sold out";
    // Two purchases and not three: the first was made before the gold was set to 1000.
    EXPECT_EQ(gold(ann), 1000 - 2 * 68);
    for (int each = 0; each < 4; ++each) EXPECT_TRUE(claim(ann, lib(kTimedBags, 4))) << "no limit";
}

TEST_F(ServerChargeEvents, TotalChargeRowsOpenWithTheGoldRechargedDuringTheEventOnceEach) {
    GameClient ann = play("安");
    EXPECT_FALSE(claim(ann, lib(kTotalCharge, 1)));
    recharge(ann, 3000);  // 300 gold
    // The higher row is claimed first, which shows that it does not close the lower one. 300 gold
    // opens both.
    EXPECT_TRUE(claim(ann, lib(kTotalCharge, 2)));
    EXPECT_TRUE(claim(ann, lib(kTotalCharge, 1)));
    EXPECT_FALSE(claim(ann, lib(kTotalCharge, 1))) << "once";
    EXPECT_FALSE(claim(ann, lib(kTotalCharge, 3))) << "680";
    const U30804 total = data(ann, kTotalCharge);
    ASSERT_EQ(total.list.size(), 1u);
    EXPECT_EQ(total.list[0].value, 300);
    EXPECT_EQ(total.his.size(), 2u);
}

TEST_F(ServerChargeEvents, TheNthDailyRechargeRewardTakesNDaysOfRechargeAndTodaysAmount) {
    GameClient ann = play("安");
    EXPECT_FALSE(claim(ann, lib(kDailyRecharge, 1)));
    recharge(ann, 600);  // 60 gold
    EXPECT_FALSE(claim(ann, lib(kDailyRecharge, 2))) << "one day so far";
    EXPECT_TRUE(claim(ann, lib(kDailyRecharge, 1)));

    skip(kDay);
    advance(1);
    // The type counts the days with a recharge and the value is today's gold. A new day keeps the
    // first and clears the second, so after another 600 cents they read 2 and 60, not 120.
    EXPECT_EQ(data(ann, kDailyRecharge).list.at(0).type, 1);
    EXPECT_FALSE(claim(ann, lib(kDailyRecharge, 2))) << "nothing recharged today";
    recharge(ann, 600);
    const U30804 second = data(ann, kDailyRecharge);
    EXPECT_EQ(second.list.at(0).type, 2);
    EXPECT_EQ(second.list.at(0).value, 60);
    EXPECT_TRUE(claim(ann, lib(kDailyRecharge, 2)));
}

TEST_F(ServerChargeEvents, AGiftIsClaimedOnceForEachFullAmountOfTheDayUpToItsDailyLimit) {
    GameClient ann = play("安");
    const uint32_t gift = lib(kRechargeGift, 1);  // 300 gold a claim, three a day
    recharge(ann, 3000);
    recharge(ann, 3000);
    EXPECT_TRUE(claim(ann, gift));
    EXPECT_TRUE(claim(ann, gift));
    EXPECT_FALSE(claim(ann, gift)) << "600 gold makes two";
    const U30804 counts = data(ann, kRechargeGift);
    ASSERT_EQ(counts.list.size(), 2u);
    // Entry 0 holds the day's gold, and entry 1 the claims made of this gift.
    EXPECT_EQ(counts.list[0].value, 600);
    EXPECT_EQ(counts.list[1].day, 0);
    EXPECT_EQ(counts.list[1].type, 3);
    EXPECT_EQ(counts.list[1].value, 2);

    // The day now stands at 1500 gold, enough for five claims, so the fourth is refused by the
    // daily limit and not by the amount.
    for (int each = 0; each < 3; ++each) recharge(ann, 3000);
    EXPECT_TRUE(claim(ann, gift));
    EXPECT_FALSE(claim(ann, gift)) << "three a day";

    skip(kDay);
    advance(1);
    EXPECT_EQ(data(ann, kRechargeGift).list[1].value, 0) << "a new day";
    EXPECT_FALSE(claim(ann, gift)) << "nothing recharged today";

    // The consume gift counts the gold spent.
    const uint32_t spent = lib(kConsumeGift, 1);  // 500 gold a claim
    // Spending adds up over several steps: 499 is one short, and the next 1 completes the 500.
    spend(ann, 499);
    EXPECT_FALSE(claim(ann, spent));
    spend(ann, 1);
    EXPECT_TRUE(claim(ann, spent));
    EXPECT_FALSE(claim(ann, spent));
}

TEST_F(ServerChargeEvents, PointsAreTheGoldSpentAndAnExchangeTakesItsPointsUpToItsTimes) {
    GameClient ann = play("安");
    EXPECT_FALSE(claim(ann, lib(kPoints, 1)));
    spend(ann, 350);
    // Points are used up: 350 less 300 leaves 50, too few for row 1. Another 350 makes 400, and
    // row 1 takes 100 of them, which gives the 300 checked below.
    EXPECT_TRUE(claim(ann, lib(kPoints, 3)));  // 300 of them
    EXPECT_FALSE(claim(ann, lib(kPoints, 1))) << "50 left";
    spend(ann, 350);
    EXPECT_TRUE(claim(ann, lib(kPoints, 1)));
    const U30804 points = data(ann, kPoints);
    ASSERT_EQ(points.list.size(), 3u);
    EXPECT_EQ(points.list[0].value, 300);
    // After the balance comes an entry for each exchanged row, with the row in day and the times
    // in type. Row 1 stands before row 3 though it was exchanged later.
    EXPECT_EQ(points.list[1].day, lib(kPoints, 1));
    EXPECT_EQ(points.list[1].type, 1);
    EXPECT_EQ(points.list[2].day, lib(kPoints, 3));

    spend(ann, 10000);
    // Row 1 was exchanged once above, so four more reach its five times.
    for (int each = 0; each < 4; ++each) EXPECT_TRUE(claim(ann, lib(kPoints, 1)));
    EXPECT_FALSE(claim(ann, lib(kPoints, 1))) << "five times";
}

}  // namespace
}  // namespace devserver
