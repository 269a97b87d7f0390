/*
 * Buys out a limited entry of one shop, tries purchases that must be refused, and checks that the
 * stock is still used up after a restart. Goods, price and stock are read from the lists that the
 * server sends as play begins, so the test follows the tables.
 */
#include "WorldTest.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_121.h"
#include "devserver/bag/BagFeature.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint8_t kBoundShop = 2;

using ServerShop = WorldTest;

/// The first limited entry of the shop in the lists that went out as play began.
ShopGoodsEntry firstLimited(const std::vector<U12101>& lists, uint8_t type) {
    for (const U12101& list : lists) {
        if (list.type != type) continue;
        for (const ShopGoodsEntry& entry : list.list) {
            // Goes by the limit and not by what is left, so that the entry is found again once it
            // is sold out.
            if (entry.limit != 0) return entry;
        }
    }
    return {};
}

TEST_F(ServerShop, APurchaseIsCheckedForStockAndCurrencyChargedAndRemembered) {
    GameClient ann = play("安");
    const std::vector<U12101> lists = ann.takeAll<U12101>();
    EXPECT_EQ(lists.size(), 8u);
    const ShopGoodsEntry goods = firstLimited(lists, kBoundShop);
    ASSERT_NE(goods.base_id, 0u);

    const int64_t ingots = roles().get(ann.session(), "assets_gold_bind");
    const int64_t held = server().feature<BagFeature>().count(ann.session(), int(goods.base_id));
    // Takes the whole stock at once: at a price of 20 with 5 left, it would cost 100 and leave 0.
    ann.send(P12103{kBoundShop, goods.base_id, goods.left_num});
    EXPECT_EQ(ann.take<U12102>().left_num, 0);
    EXPECT_EQ(ann.take<U12104>().res, 1);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold_bind"), ingots - int64_t{goods.price} * goods.left_num);
    EXPECT_EQ(server().feature<BagFeature>().count(ann.session(), int(goods.base_id)), held + goods.left_num);

    ann.send(P12103{kBoundShop, goods.base_id, 1});  // sold out
    ann.send(P12103{kBoundShop, 777, 1});            // not sold
    ann.send(P12103{kBoundShop, goods.base_id, 0});
    roles().set(ann.session(), "assets_gold_bind", 0);
    const ShopGoodsEntry other = lists[1].list.front();
    ann.send(P12103{kBoundShop, other.base_id, 1});
    for (const U12104& refused : ann.takeAll<U12104>()) EXPECT_EQ(refused.res, 0);
    // The loop above holds for any number of answers, so this count, one message for each refused
    // request, shows that all four were refused.
    EXPECT_EQ(ann.takeAll<U10005>().size(), 4u);

    restart();
    GameClient again = play("安");
    EXPECT_EQ(firstLimited(again.takeAll<U12101>(), kBoundShop).left_num, 0);
}

}  // namespace
}  // namespace devserver
