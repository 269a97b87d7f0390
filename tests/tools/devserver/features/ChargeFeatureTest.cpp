/*
 * Checks that a recharge credits a role exactly as often as it should, whether it comes from the
 * game master's command or as an order passed to ChargeFeature. Gold, bound gold and VIP values
 * are read from the role, while the bought list and the payment id arrive as messages. The order
 * test also credits a role that is not logged in and finds the gold at its next login.
 */
#include <set>

#include "data/proto/proto_101.h"
#include "data/proto/proto_120.h"
#include "devserver/features/ChargeFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::IsEmpty;
using testing::SizeIs;

class ServerCharge : public WorldTest {
protected:
    // The third argument lets the accounts use game master commands, which the recharge command
    // needs.
    void SetUp() override { restart(0, false, true); }
};

TEST_F(ServerCharge, TheGameMastersRechargeCreditsGoldVipAndTheBoughtListOnce) {
    GameClient ann = play("安");
    ann.send(P12040{});
    EXPECT_THAT(ann.take<U12041>().list, IsEmpty());

    const int64_t gold = roles().get(ann.session(), "assets_gold");
    const int64_t bound = roles().get(ann.session(), "assets_gold_bind");
    ann.send(P10102{.cmd = "充值 1 3000"});
    EXPECT_EQ(ann.take<U10103>().result, "已充值300元宝");
    // A price of 3000 buys 300 gold and as many VIP points, with 60 bound gold on top for the
    // first purchase.
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), gold + 300);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold_bind"), bound + 60);
    EXPECT_EQ(roles().get(ann.session(), "vip_exp"), 300);
    EXPECT_EQ(roles().get(ann.session(), "vip_lev"), 2);
    ASSERT_THAT(ann.take<U12041>().list, SizeIs(1));

    // The bonus and the bought list come with the first purchase of a tier only.
    ann.send(P10102{.cmd = "充值 1 3000"});
    ann.take<U10103>();
    EXPECT_EQ(roles().get(ann.session(), "assets_gold_bind"), bound + 60);
    EXPECT_THAT(ann.takeAll<U12041>(), IsEmpty());
    // In turn: a price that no tier has, an unknown list, no arguments, and a list without a
    // price.
    for (const char* unknown : {"充值 1 3001", "充值 9 600", "充值", "充值 1"}) {
        ann.send(P10102{.cmd = unknown});
        EXPECT_EQ(ann.take<U10103>().result, "没有这一档充值") << unknown;
    }
    // Checked after the refused commands, so it covers them too: two purchases of 300 and nothing
    // more.
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), gold + 600);
}

TEST_F(ServerCharge, EachPriceOfAListIsOneTiersAsTheRechargeCommandNamesNoTier) {
    for (const auto& [list, tiers] : config::ChargeData.DATA1) {
        // A new set for each list: the same price may appear in two lists, but not twice in one.
        std::set<int64_t> prices;
        for (const config::ChargeTier& tier : tiers) {
            EXPECT_TRUE(prices.insert(tier.money).second) << "list " << list << ", tier " << tier.index;
        }
    }
}

TEST_F(ServerCharge, AnOrderIsCreditedOnceAndWhatAnAbsentRoleIsOwedWaitsForItsLogin) {
    GameClient ann = play("安");
    Role& role = ann.session().role();
    const config::ChargeTier& tier = *ChargeFeature::tierByMoney(600, 1);
    ChargeFeature& charge = server().feature<ChargeFeature>();
    const int64_t gold = roles().get(ann.session(), "assets_gold");
    EXPECT_TRUE(charge.credit(role, tier, "order-1"));
    EXPECT_FALSE(charge.credit(role, tier, "order-1"));
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), gold + 60);

    // Copied before the restart, because the role reference belongs to the server that is about to
    // end.
    const Int64 id = role.id;
    restart(0, false, true);
    Role& stored = *store().roles.find(id);
    EXPECT_TRUE(server().feature<ChargeFeature>().credit(stored, tier, "order-2"));
    GameClient again = play("安");
    // Both orders of 60 are there: the first survived the restart, the second was credited while
    // the role was away.
    EXPECT_EQ(roles().get(again.session(), "assets_gold"), gold + 120);
}

TEST_F(ServerCharge, AskingForThePaymentOrderIdIssuesANewOne) {
    GameClient ann = play("安");
    ann.send(P12000{.key = 119});
    const std::string first = ann.take<U12002>().attrs_str.at(0).val;
    ann.send(P12000{.key = 119});
    const std::string second = ann.take<U12002>().attrs_str.at(0).val;
    EXPECT_NE(first, second);
    // Only the latest id is kept in the record; the second request replaces the first one's.
    EXPECT_EQ(ann.session().state<ChargeFeature::Record>().payId, second);
}

}  // namespace
}  // namespace devserver
