/*
 * Checks four events whose rows are claimed with P30805: a login gift, an item exchange, a task
 * gift and a counter that sells for gold. Each test tries a row before its condition is met, meets
 * it by a recharge, items, gold or a chat command, and claims again. The progress is then read
 * from the event's data, where an entry is found by its type and day. The claim helper empties the
 * queues of grants and notices, which keeps one claim's answer out of the next.
 */
#include "data/proto/proto_100.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_308.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint32_t kLoginGift = 100100;
constexpr uint32_t kExchange = 100200;
constexpr uint32_t kTaskGift = 101300;
constexpr uint32_t kLover = 102000;
constexpr int kRose = 4000301;

// Row 3 of event 100200 is 1002000003. The exchange and the counter also use this number as the
// type of their entries.
constexpr uint32_t lib(uint32_t event, uint32_t n) {
    return event * 10000 + n;
}

/// The login gift, the item exchange, the task gift and the lovers' counter as this server pays them.
class ServerEventPages : public WorldTest {
protected:
    void SetUp() override { restart(0, false, true); }

    BagFeature& bag() { return server().feature<BagFeature>(); }
    void recharge(GameClient& client, int cents) {
        client.send(P10102{.cmd = fmt::format("充值 1 {}", cents)});
        client.take<U10103>();
    }
    void gm(GameClient& client, std::string command) {
        client.send(P10102{.cmd = std::move(command)});
        client.take<U10103>();
    }
    /// Claims and tells whether it was granted, taking the answers.
    bool claim(GameClient& client, uint32_t row) {
        client.send(P30805{.lib = row});
        const std::vector<U30806> granted = client.takeAll<U30806>();
        // A claim must be answered by a grant or by a notice, never both or neither. A notice left
        // over from an earlier step would count as a refusal here.
        const bool refused = !client.takeAll<U10005>().empty();
        EXPECT_EQ(granted.empty(), refused) << row;
        return !granted.empty() && granted.front().lib == row;
    }
    /// The last data that came, of any event.
    static U30804 latest(GameClient& client) {
        std::vector<U30804> all = client.takeAll<U30804>();
        EXPECT_FALSE(all.empty());
        // EXPECT does not end the test, so an empty list gives blank data instead of a read of its
        // missing last element.
        return all.empty() ? U30804{} : all.back();
    }
    GameClient player() {
        GameClient ann = play("安");
        ann.takeAll<U30804>();
        return ann;
    }
    static uint32_t entry(const U30804& data, uint32_t type, uint32_t day = 0) {
        for (const ActProgress& each : data.list) {
            if (each.type == type && each.day == day) return each.value;
        }
        // No entry can thus be told from an entry of 0, which the task gift's test relies on for
        // its second day.
        return UINT32_MAX;
    }
};

TEST_F(ServerEventPages, TheRechargeRewardOfTheLoginGiftWaitsForADaysRechargeAndEachRewardIsPaidOnce) {
    GameClient ann = player();
    EXPECT_TRUE(claim(ann, lib(kLoginGift, 1)));
    EXPECT_FALSE(claim(ann, lib(kLoginGift, 1)));
    EXPECT_FALSE(claim(ann, lib(kLoginGift, 2)));

    recharge(ann, 600);
    ann.send(P30803{.id = kLoginGift});
    const U30804 data = latest(ann);
    ASSERT_EQ(data.list.size(), 1u);
    // 600 cents are 60 gold.
    EXPECT_EQ(data.list.front().value, 60u);
    EXPECT_TRUE(claim(ann, lib(kLoginGift, 2)));
    EXPECT_EQ(latest(ann).his.size(), 2u);
}

TEST_F(ServerEventPages, AnExchangeTakesEveryCostAndStopsAtItsLimit) {
    GameClient ann = player();
    EXPECT_FALSE(claim(ann, lib(kExchange, 3)));
    bag().give(ann.session(), {{kRose, 0, 10}});
    // The entry counts down the exchanges left: 2, 1, 0.
    for (int left = 2; left >= 0; --left) {
        EXPECT_TRUE(claim(ann, lib(kExchange, 3)));
        EXPECT_EQ(entry(latest(ann), lib(kExchange, 3)), static_cast<uint32_t>(left));
    }
    // Three exchanges at two roses each leave 4 of the 10. That would pay for another, so the next
    // refusal comes from the limit.
    EXPECT_EQ(bag().count(ann.session(), kRose), 4);
    EXPECT_FALSE(claim(ann, lib(kExchange, 3)));
    EXPECT_EQ(bag().count(ann.session(), kRose), 4);
}

TEST_F(ServerEventPages, TheLoversCounterSellsForGoldWithinEachRowsLimitAndNothingForAPartner) {
    GameClient ann = player();
    roles().set(ann.session(), "assets_gold", 100);
    EXPECT_FALSE(claim(ann, lib(kLover, 2)));  // for a partner
    EXPECT_TRUE(claim(ann, lib(kLover, 1)));
    // Unlike the exchange's entry, this one counts up, by the pieces bought.
    EXPECT_EQ(entry(latest(ann), lib(kLover, 1)), 1u);
    EXPECT_FALSE(claim(ann, lib(kLover, 1)));  // 48 gold left of a price of 52
    roles().set(ann.session(), "assets_gold", 100);
    EXPECT_TRUE(claim(ann, lib(kLover, 1)));
    EXPECT_EQ(entry(latest(ann), lib(kLover, 1)), 2u);
    EXPECT_FALSE(claim(ann, lib(kLover, 1)));  // its limit of 2
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 48);
    EXPECT_FALSE(claim(ann, lib(kLover, 10)));  // not sold for a partner at all
}

TEST_F(ServerEventPages, ATaskTargetIsPaidOnceReachedByTheGameMastersCountOrTheDaysRecharge) {
    GameClient ann = player();
    const uint32_t arena = lib(kTaskGift, 3);
    const uint32_t firstDay = lib(kTaskGift, 9);
    EXPECT_FALSE(claim(ann, arena));
    // The command's two numbers come back in the data as the entry's type and value.
    gm(ann, "rwhl 13 5");
    EXPECT_EQ(entry(latest(ann), 13), 5u);
    EXPECT_TRUE(claim(ann, arena));
    EXPECT_FALSE(claim(ann, arena));

    EXPECT_FALSE(claim(ann, firstDay));
    recharge(ann, 3000);
    ann.send(P30803{.id = kTaskGift});
    const U30804 data = latest(ann);
    // The 300 gold is booked under the first day alone. The second day is listed with 0, and row
    // 10 stays closed.
    EXPECT_EQ(entry(data, 24, 1), 300u);
    EXPECT_EQ(entry(data, 24, 2), 0u);
    EXPECT_TRUE(claim(ann, firstDay));
    EXPECT_FALSE(claim(ann, lib(kTaskGift, 10)));
}

}  // namespace
}  // namespace devserver
