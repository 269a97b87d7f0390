/*
 * Buys goods from the shops through P12103, and by the quick purchase P12105, then compares
 * currency, bag and remaining stock with their values before. P12103 is answered with U12104,
 * whose res is 1 for a sale and 0 for a refusal, and a refusal must leave all three untouched.
 * What a role has bought counts against one limit however it was bought, and outlasts a restart.
 * The tests send several requests in a row and read the answers together, so the number of answers
 * matters.
 */
#include <functional>

#include "data/cfg/ShopData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_121.h"
#include "data/table/Table.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint8_t kGoldShop = 1;
constexpr uint8_t kBoundShop = 2;

using ServerShop = WorldTest;

/// The first limited entry of the shop in the lists that went out as play began.
ShopGoodsEntry firstLimited(const std::vector<U12101>& lists, uint8_t type) {
    for (const U12101& list : lists) {
        if (list.type != type) continue;
        for (const ShopGoodsEntry& entry : list.list) {
            // A limit of 0 means the entry is not limited, so it is passed over.
            if (entry.limit != 0) return entry;
        }
    }
    // An empty entry means that nothing was found. The tests assert on its base id or its stock
    // before they go on, or they would ask to buy nothing.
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
    // Buys the whole remaining stock at once, so that the next single purchase meets an entry with
    // 0 left.
    ann.send(P12103{kBoundShop, goods.base_id, goods.left_num});
    EXPECT_EQ(ann.take<U12102>().left_num, 0);
    EXPECT_EQ(ann.take<U12104>().res, 1);
    // The charge is the unit price times the number bought, widened to 64 bits before the
    // multiplication.
    EXPECT_EQ(roles().get(ann.session(), "assets_gold_bind"), ingots - int64_t{goods.price} * goods.left_num);
    EXPECT_EQ(server().feature<BagFeature>().count(ann.session(), int(goods.base_id)), held + goods.left_num);

    ann.send(P12103{kBoundShop, goods.base_id, 1});  // sold out
    ann.send(P12103{kBoundShop, 777, 1});            // not sold
    ann.send(P12103{kBoundShop, goods.base_id, 0});
    // The purse is emptied only now, so the three refusals above had other reasons than money.
    roles().set(ann.session(), "assets_gold_bind", 0);
    // The second of the lists is the bound shop's, the one the request goes to; its entry was not
    // bought before, so the empty purse is what stops it.
    const ShopGoodsEntry other = lists[1].list.front();
    ann.send(P12103{kBoundShop, other.base_id, 1});
    const std::vector<U12104> refusals = ann.takeAll<U12104>();
    // Four requests give four answers and, below, four notices: no refusal goes unanswered and
    // none answers twice.
    EXPECT_EQ(refusals.size(), 4u);
    for (const U12104& refused : refusals) EXPECT_EQ(refused.res, 0);
    EXPECT_EQ(ann.takeAll<U10005>().size(), 4u);

    restart();
    GameClient again = play("安");
    // The purchases are saved with the role, so a restart does not refill the stock.
    EXPECT_EQ(firstLimited(again.takeAll<U12101>(), kBoundShop).left_num, 0);
}

TEST_F(ServerShop, AQuickPurchaseKeepsToTheGoldShopsLimitAndUsesItUp) {
    GameClient ann = play("安");
    const ShopGoodsEntry gold = firstLimited(ann.takeAll<U12101>(), kGoldShop);
    ASSERT_GT(gold.left_num, 0);
    // Enough for the whole stock, so the limit is what refuses and not the price.
    roles().set(ann.session(), "assets_gold", 10'000'000);
    const auto held = [&] { return server().feature<BagFeature>().count(ann.session(), int(gold.base_id)); };

    // One more than is left must be refused outright, not cut down to what is left.
    ann.send(P12105{gold.base_id, static_cast<uint16_t>(gold.left_num + 1)});
    EXPECT_EQ(held(), 0) << "more than is left";
    ann.send(P12105{gold.base_id, gold.left_num});
    EXPECT_EQ(held(), gold.left_num);
    EXPECT_EQ(ann.take<U12102>().left_num, 0);
    ann.send(P12105{gold.base_id, 1});
    // The ordinary purchase of the same goods fails as well, because both ways draw on the same
    // stock.
    ann.send(P12103{kGoldShop, gold.base_id, 1});
    EXPECT_EQ(ann.take<U12104>().res, 0) << "the shop knows what the quick purchase bought";
    EXPECT_EQ(held(), gold.left_num);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 10'000'000 - int64_t{gold.price} * gold.left_num);
    const std::vector<U10005> notices = ann.takeAll<U10005>();
    // Three of the four requests were refused: one too many, one after the stock was gone, and the
    // ordinary one. The successful purchase adds no notice of this kind.
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_NE(notices[0].msg.find("剩余可购数量不足"), std::string::npos);
}

TEST_F(ServerShop, AFullBagRefusesAPurchaseBeforeAnythingIsCharged) {
    GameClient ann = play("安");
    const std::vector<U12101> lists = ann.takeAll<U12101>();
    const ShopGoodsEntry bound = firstLimited(lists, kBoundShop);
    const ShopGoodsEntry gold = firstLimited(lists, kGoldShop);
    ASSERT_NE(bound.base_id, 0u);
    ASSERT_NE(gold.base_id, 0u);
    // This is the live bag of the session, filled up with made-up entries until no cell is free.
    // Their ids grow with the bag's size, so a bag of 3 would next get 90003 and the added ids do
    // not repeat.
    auto& bag = ann.session().state<Belongings>().bag;
    while (bag.size() < BagFeature::kVolume) bag.push_back({.id = 90000u + static_cast<uint32_t>(bag.size())});

    // One way of buying, with what it would add and what it would cost. The last field says
    // whether a refusal is answered with U12104 or by the notice alone, as for the quick purchase.
    struct Case {
        std::string_view what;
        std::function<void()> buy;
        uint32_t goods;
        std::string_view currency;
        bool answered;
    };
    const Case cases[] = {
        {"the bound shop",
         [&] {
             ann.send(P12103{kBoundShop, bound.base_id, 1});
         },
         bound.base_id, "assets_gold_bind", true},
        {"the gold shop",
         [&] {
             ann.send(P12103{kGoldShop, gold.base_id, 1});
         },
         gold.base_id, "assets_gold", true},
        {"a quick purchase",
         [&] {
             ann.send(P12105{gold.base_id, 1});
         },
         gold.base_id, "assets_gold", false},
    };
    for (const Case& each : cases) {
        // The balance is set afresh for each case, so that money cannot be the reason for refusing
        // and a charge would show as a difference.
        roles().set(ann.session(), each.currency, 1'000'000);
        const int64_t held = server().feature<BagFeature>().count(ann.session(), int(each.goods));
        each.buy();
        EXPECT_EQ(roles().get(ann.session(), each.currency), 1'000'000) << each.what;
        EXPECT_EQ(server().feature<BagFeature>().count(ann.session(), int(each.goods)), held) << each.what;
        EXPECT_EQ(bag.size(), BagFeature::kVolume) << each.what;
        EXPECT_TRUE(ann.takeAll<U12102>().empty()) << each.what << ": the limit is not used up";
        // Taking the answers here, and the notices below, also empties the queues for the next
        // case.
        const std::vector<U12104> answers = ann.takeAll<U12104>();
        if (each.answered) {
            ASSERT_EQ(answers.size(), 1u) << each.what;
            EXPECT_EQ(answers[0].res, 0) << each.what;
        } else {
            EXPECT_TRUE(answers.empty()) << each.what;
        }
        const std::vector<U10005> notices = ann.takeAll<U10005>();
        ASSERT_EQ(notices.size(), 1u) << each.what;
        EXPECT_NE(notices[0].msg.find("背包空间不足，请先整理背包"), std::string::npos) << each.what;
    }

    // Frees one cell and sends the last purchase again; its success shows that the full bag was
    // the only obstacle.
    bag.pop_back();
    ann.send(P12105{gold.base_id, 1});
    EXPECT_EQ(server().feature<BagFeature>().count(ann.session(), int(gold.base_id)), 1) << "a free cell takes it";
}

TEST_F(ServerShop, TheForgeExchangeSellsOneRowOfItsKindForItsPointsFromTheRowsLevel) {
    constexpr uint8_t kDrawings = 101;
    constexpr uint8_t kClothes = 102;
    constexpr uint32_t kCapDrawing = 3030103;  // 100 drawing points
    constexpr uint32_t kFragment = 4060201;    // 20 clothes points
    GameClient ann = play("安");
    Session& player = ann.session();
    // The points cover one drawing at 100 with 50 to spare, and one fragment at 20 exactly.
    roles().set(player, "forge_map", 150);
    roles().set(player, "forge_clothes", 20);
    auto& bag = server().feature<BagFeature>();

    // The points would not reach for two drawings either, but each of the two requests after it
    // could be paid for, so the kind of goods has to be checked as well as the price.
    ann.send(P12103{kDrawings, kCapDrawing, 2});  // one at a time
    ann.send(P12103{kDrawings, kFragment, 1});    // of the other kind
    ann.send(P12103{kClothes, kCapDrawing, 1});
    const std::vector<U12104> refusals = ann.takeAll<U12104>();
    ASSERT_EQ(refusals.size(), 3u);
    for (const U12104& refused : refusals) EXPECT_EQ(refused.res, 0);

    ann.send(P12103{kDrawings, kCapDrawing, 1});
    EXPECT_EQ(ann.take<U12104>().res, 1);
    EXPECT_EQ(roles().get(player, "forge_map"), 50);
    EXPECT_EQ(bag.count(player, int(kCapDrawing)), 1);
    // 50 points are short of 100, and the balance must stay at 50 instead of going below zero.
    ann.send(P12103{kDrawings, kCapDrawing, 1});  // 50 left
    EXPECT_EQ(ann.take<U12104>().res, 0);
    EXPECT_EQ(roles().get(player, "forge_map"), 50);

    ann.send(P12103{kClothes, kFragment, 1});
    EXPECT_EQ(ann.take<U12104>().res, 1);
    EXPECT_EQ(roles().get(player, "forge_clothes"), 0);

    // A row above the role's level is not sold; the same item listed again within reach is, at that row's price.
    auto& rows = config::edit(config::ShopData).special[kClothes];
    for (auto& row : rows) row.limit_lev = 999;
    // The price is put back in the purse, which leaves the level as the reason for the refusal.
    roles().set(player, "forge_clothes", 20);
    ann.send(P12103{kClothes, kFragment, 1});
    EXPECT_EQ(ann.take<U12104>().res, 0);
    EXPECT_EQ(roles().get(player, "forge_clothes"), 20);
    // The old row for the same item stays in front with its level of 999, so the search has to go
    // past it to this one. The price is then 5 and not 20: 20 - 5 = 15.
    rows.push_back({.index = 3, .limit_lev = 1, .name = "特惠", .base_id = int(kFragment), .bind = 1, .price = 5});
    ann.send(P12103{kClothes, kFragment, 1});
    EXPECT_EQ(ann.take<U12104>().res, 1);
    EXPECT_EQ(roles().get(player, "forge_clothes"), 15);
}

}  // namespace
}  // namespace devserver
