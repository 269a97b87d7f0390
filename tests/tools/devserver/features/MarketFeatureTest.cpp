/*
 * Plays the market through clients that send requests and read back what the server queued for
 * them, while bags and gold are set directly on the session. A listing starts with P11304 on a bag
 * copy and is answered by U11311, whose res is 1 when accepted and 0 when refused. The rid and
 * index that ownOf reads back are what later purchases, withdrawals, renewals and shouts name.
 * Untaken messages stay queued, so the tests drain a type before they check what one step sent.
 * Refusals are followed by checks that gold, bags and listings stayed as they were.
 */
#include "data/proto/proto_100.h"
#include "data/proto/proto_113.h"
#include "data/proto/proto_152.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

using ServerMarket = GameTest;

// kCopy is the id of one stack in a bag, kRune the kind of item in it. Tests use kCopy + 1 and
// kCopy + 5 for other stacks, or for one that does not exist, so those ids must stay free.
constexpr uint32_t kCopy = 91000;
constexpr uint32_t kRune = 7010201;

// Puts the stack straight into the bag, without a request. The five pieces carry the sums below: 6
// is one too many to sell, and 5 at 20 each cost 100. A bind of 1 makes the copy unsellable.
void giveCopy(Session& player, uint8_t bind = 0) {
    BagFeature::putCopy(player, {.id = kCopy, .base_id = kRune, .bind = bind, .quantity = uint53{5}});
}

// The server also sends U11303 unasked when a listing sells, so older ones are dropped first and
// the one taken answers this request. A test that checks the unasked message must take it before
// calling this.
std::vector<MarketListing> ownOf(GameClient& client) {
    client.takeAll<U11303>();
    client.send(P11302{});
    return client.take<U11303>().items;
}

TEST_F(ServerMarket, ASaleChecksTheCopyCountAndPriceAndABuyerPaysTheSellerByMail) {
    GameClient ann = play("安");
    GameClient bo = play("博");
    giveCopy(ann.session());
    // Each row breaks one condition and keeps the rest valid, so a refusal can only come from the
    // condition that its text names.
    const std::pair<P11304, std::string_view> refused[] = {
        {{.id = kCopy + 1, .quantity = 1, .price = 10}, "no such copy"},
        {{.id = kCopy, .quantity = 6, .price = 10}, "more than the copy holds"},
        {{.id = kCopy, .quantity = 0, .price = 10}, "nothing"},
        {{.id = kCopy, .quantity = 1, .price = 1}, "below the lowest price"},
    };
    for (const auto& [request, why] : refused) {
        ann.send(request);
        EXPECT_EQ(ann.take<U11311>().res, 0) << why;
    }
    // Selling all 5 works only if the refusals above left the copy whole.
    ann.send(P11304{.id = kCopy, .quantity = 5, .price = 20});
    EXPECT_EQ(ann.take<U11311>().res, 1);
    const std::vector<MarketListing> own = ownOf(ann);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].quantity, 5);
    EXPECT_FALSE(BagFeature::findCopy(ann.session(), kCopy));

    ann.send(P11308{own[0].rid, own[0].index});
    EXPECT_EQ(ann.take<U11311>().res, 0) << "not one's own";
    bo.send(P11305{own[0].index});
    EXPECT_EQ(bo.take<U11311>().res, 0) << "not another's to withdraw";

    RoleFeature& roles = server().feature<RoleFeature>();
    // Adding the difference brings the balance to exactly 99 whatever a new role starts with, one
    // short of 5 * 20 = 100. The single yuanbao added later makes the price exact and leaves 0.
    roles.add(bo.session(), "assets_gold", 99 - roles.get(bo.session(), "assets_gold"));
    bo.send(P11308{own[0].rid, own[0].index});
    EXPECT_EQ(bo.take<U11311>().res, 0) << "99 yuanbao do not pay 100";
    roles.add(bo.session(), "assets_gold", 1);
    bo.send(P11308{own[0].rid, own[0].index});
    EXPECT_EQ(bo.take<U11311>().res, 1);
    EXPECT_EQ(roles.get(bo.session(), "assets_gold"), 0);
    EXPECT_EQ(server().feature<BagFeature>().count(bo.session(), kRune), 5);
    const std::vector<U15202> mails = ann.takeAll<U15202>();
    ASSERT_FALSE(mails.empty());
    EXPECT_EQ(mails.back().mails.at(0).items.at(0).quantity, 100) << "the seller is paid by mail";
    // Taken before ownOf is called again, since that call would throw the unasked message away.
    const std::vector<U11303> told = ann.takeAll<U11303>();
    ASSERT_FALSE(told.empty()) << "the online seller is told of the sale";
    EXPECT_TRUE(told.back().items.empty());
    EXPECT_TRUE(ownOf(ann).empty());
    bo.send(P11308{own[0].rid, own[0].index});
    EXPECT_EQ(bo.take<U11311>().res, 0) << "sold once";
}

TEST_F(ServerMarket, ABuyerIsSentTheCategoryItLooksAtAgainWithoutWhatItBought) {
    GameClient ann = play("安");
    GameClient bo = play("博");
    giveCopy(ann.session());
    ann.send(P11304{.id = kCopy, .quantity = 5, .price = 20});
    const MarketListing listed = ownOf(ann).at(0);
    // Matching by index is enough here, as the listing looked for is the only one this test puts
    // up.
    const auto holds = [&](const U11301& list) {
        return std::ranges::any_of(list.items, [&](const MarketListing& l) { return l.index == listed.index; });
    };
    // Asking for 101 also makes it the category that the buyer is looking at, which is why the
    // purchase below brings a second U11301 of that type without a request.
    bo.send(P11300{.type = 101});
    ASSERT_TRUE(holds(bo.take<U11301>()));
    server().feature<RoleFeature>().set(bo.session(), "assets_gold", 1000);

    bo.send(P11308{listed.rid, listed.index});
    EXPECT_EQ(bo.take<U11311>().res, 1);
    const U11301 after = bo.take<U11301>();
    EXPECT_EQ(after.type, 101);
    EXPECT_FALSE(holds(after));

    // The buyer still has 1000 - 100 = 900, so it is the missing listing and not the price that
    // refuses this one.
    bo.send(P11308{listed.rid, listed.index});
    EXPECT_EQ(bo.take<U11311>().res, 0);
    EXPECT_TRUE(bo.takeAll<U11301>().empty()) << "a refused buy changes nothing to show";
}

TEST_F(ServerMarket, EachCategoryShowsTheListingsOfItsTypesAndOtherShowsWhatNoSubCategoryNames) {
    GameClient ann = play("安");
    GameClient bo = play("博");
    constexpr uint32_t kHorn = 10001;  // of type 0, which only "other" names
    giveCopy(ann.session());
    BagFeature::putCopy(ann.session(), {.id = kCopy + 1, .base_id = kHorn, .quantity = uint53{3}});
    ann.send(P11304{.id = kCopy, .quantity = 1, .price = 20});
    ann.send(P11304{.id = kCopy + 1, .quantity = 1, .price = 7});
    const std::vector<MarketListing> own = ownOf(ann);
    ASSERT_EQ(own.size(), 2u);
    // Drops lists left from earlier requests, then asks afresh. Comparing rid as well as base_id
    // keeps listings of the same item by anyone else from counting as this seller's.
    const auto holds = [&](uint16_t category, uint32_t baseId) {
        bo.takeAll<U11301>();
        bo.send(P11300{.type = category});
        const U11301 list = bo.take<U11301>();
        return std::ranges::any_of(list.items,
                                   [&](const MarketListing& l) { return l.rid == own[0].rid && l.base_id == baseId; });
    };
    // Both items show under 101, only the rune under 301 and only the horn under 701. The false
    // rows matter as much as the true ones: a category that showed everything would pass without
    // them.
    const std::tuple<uint16_t, uint32_t, bool> cases[] = {
        {101, kRune, true}, {101, kHorn, true},  {301, kRune, true},  {303, kRune, false},
        {701, kHorn, true}, {701, kRune, false}, {301, kHorn, false}, {201, kHorn, false},
    };
    for (const auto& [category, baseId, shown] : cases) {
        EXPECT_EQ(holds(category, baseId), shown) << "category " << category << ", item " << baseId;
    }
}

TEST_F(ServerMarket, ABoundCopyCannotBeSoldAndAWithdrawnListingReturnsToTheBag) {
    GameClient ann = play("安");
    giveCopy(ann.session(), 1);
    ann.send(P11304{.id = kCopy, .quantity = 1, .price = 10});
    EXPECT_EQ(ann.take<U11311>().res, 0);
    // Removes all five bound pieces, so that the same id can be given again unbound. The sale that
    // follows then differs from the refused one in its binding, and its quantity of 2 is within
    // the copy either way.
    BagFeature::takeFromCopy(ann.session(), kCopy, 5);
    giveCopy(ann.session());
    ann.send(P11304{.id = kCopy, .quantity = 2, .price = 10});
    EXPECT_EQ(ann.take<U11311>().res, 1);
    const uint32_t index = ownOf(ann).at(0).index;
    ann.send(P11305{index});
    EXPECT_EQ(ann.take<U11311>().res, 1);
    // The 3 pieces that stayed in the bag and the 2 withdrawn make 5 again.
    EXPECT_EQ(server().feature<BagFeature>().count(ann.session(), kRune), 5);
    ann.send(P11306{index});
    EXPECT_EQ(ann.take<U11311>().res, 0) << "gone";
}

TEST_F(ServerMarket, AFullBagRefusesABuyAndAWithdrawalAndLeavesTheListing) {
    GameClient ann = play("安");
    GameClient bo = play("博");
    giveCopy(ann.session());
    ann.send(P11304{.id = kCopy, .quantity = 5, .price = 20});
    ASSERT_EQ(ann.take<U11311>().res, 1);
    const MarketListing listing = ownOf(ann).at(0);
    RoleFeature& roles = server().feature<RoleFeature>();
    roles.set(bo.session(), "assets_gold", 1000);
    // Runs after the sale, because the sale empties the seller's copy and the bag must be full
    // when the withdrawal is tried. The filler entries take their id from the growing size, so
    // they differ from one another, and they have no base_id, so they never count as runes. Old
    // notices are dropped to let the check below expect exactly one.
    for (GameClient* client : {&ann, &bo}) {
        auto& bag = client->session().state<Belongings>().bag;
        while (bag.size() < BagFeature::kVolume) bag.push_back({.id = 90000u + static_cast<uint32_t>(bag.size())});
        client->takeAll<U10005>();
    }

    bo.send(P11308{listing.rid, listing.index});
    EXPECT_EQ(bo.take<U11311>().res, 0) << "a buy";
    ann.send(P11305{listing.index});
    EXPECT_EQ(ann.take<U11311>().res, 0) << "a withdrawal";
    for (GameClient* client : {&ann, &bo}) {
        const std::vector<U10005> notices = client->takeAll<U10005>();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].msg.find("背包空间不足"), std::string::npos);
        EXPECT_EQ(server().feature<BagFeature>().count(client->session(), kRune), 0);
    }
    EXPECT_EQ(roles.get(bo.session(), "assets_gold"), 1000);
    EXPECT_EQ(ownOf(ann).size(), 1u) << "the listing stays";
}

TEST_F(ServerMarket, AShoutTellsEveryPlayerWithALinkToTheListingAtMostEveryFiveMinutes) {
    GameClient ann = play("安");
    GameClient bo = play("博");
    giveCopy(ann.session());
    ann.send(P11304{.id = kCopy, .quantity = 2, .price = 10});
    const MarketListing listed = ownOf(ann).at(0);
    bo.send(P11307{listed.index});
    EXPECT_EQ(bo.take<U11311>().res, 0) << "only one's own";
    // Clears what the refused shout may have left, so that the first notice taken below is the
    // seller's shout.
    bo.takeAll<U10005>();
    ann.send(P11307{listed.index});
    // The answer to the sale was never taken and is still queued, so the last one belongs to the
    // shout.
    EXPECT_EQ(ann.takeAll<U11311>().back().res, 1);
    const U10005 heard = bo.takeAll<U10005>().at(0);
    EXPECT_EQ(heard.notice_id, 52);
    // Doubled braces are literal in fmt: rid 7 and index 4 would give {handle,3}{str,7}{num,4}.
    EXPECT_NE(heard.msg.find(fmt::format("{{handle,3}}{{str,{}}}{{num,{}}}", listed.rid, listed.index)),
              std::string::npos)
        << heard.msg;
    ann.send(P11307{listed.index});
    EXPECT_EQ(ann.takeAll<U11311>().back().res, 0) << "too soon";
}

// Each side's file is written as it gives, the seller's as the listing goes and the buyer's as the price does, before
// the other side receives: a file that cannot be written refuses the purchase, and nothing is in two places.
TEST_F(ServerMarket, APurchaseThatEitherSidesFileCannotKeepIsRefusedAndChangesNothing) {
    GameClient ann = play("安");
    GameClient bo = play("博");
    giveCopy(ann.session());
    ann.send(P11304{.id = kCopy, .quantity = 5, .price = 20});
    const MarketListing listed = ownOf(ann).at(0);
    RoleFeature& roles = server().feature<RoleFeature>();
    roles.set(bo.session(), "assets_gold", 1000);
    advance(3);

    // Blocks one side at a time, the seller first. The second pass needs the listing and the gold
    // that the first pass must have left alone, and the file is unblocked at the end of each pass
    // so that only one side ever fails.
    for (GameClient* blocked : {&ann, &bo}) {
        const std::filesystem::path file = fileOf(blocked->session().role());
        blockWritesTo(file);
        ann.takeAll<U15202>();
        bo.takeAll<U10005>();
        bo.send(P11308{listed.rid, listed.index});
        EXPECT_EQ(bo.take<U11311>().res, 0);
        EXPECT_THAT(bo.take<U10005>().msg, testing::HasSubstr(Session::kNotSaved));
        EXPECT_EQ(roles.get(bo.session(), "assets_gold"), 1000);
        EXPECT_EQ(server().feature<BagFeature>().count(bo.session(), kRune), 0);
        EXPECT_TRUE(ann.takeAll<U15202>().empty()) << "the seller is not paid";
        EXPECT_EQ(ownOf(ann).size(), 1u) << "the listing stays";
        unblockWritesTo(file);
    }
    // With both files writable the same request succeeds, which shows that the refusals came from
    // the files alone: 1000 - 100 = 900.
    bo.send(P11308{listed.rid, listed.index});
    EXPECT_EQ(bo.take<U11311>().res, 1);
    EXPECT_EQ(roles.get(bo.session(), "assets_gold"), 900);
}

// The pieces leave the bag for the listing, and both are kept in the seller's file: a stop loses neither, and a listing
// that ran out while the server was down is the seller's to put up again or take back, as one that ran out in play.
TEST_F(ServerMarket, ListingsOutlastAStopAndOneThatRanOutMeanwhileIsTheSellersStill) {
    // Declared outside the block because the client inside must be gone before the server
    // restarts, while the count is compared afterwards.
    int64_t held = 0;
    {
        GameClient ann = play("安");
        BagFeature::putCopy(ann.session(), {.id = kCopy + 5, .base_id = kRune, .quantity = uint53{20}});
        ann.send(P11304{.id = kCopy + 5, .quantity = 5, .price = 20});
        ASSERT_EQ(ann.take<U11311>().res, 1);
        giveCopy(ann.session());
        ann.send(P11304{.id = kCopy, .quantity = 1, .price = 30});
        ASSERT_EQ(ann.take<U11311>().res, 1);
        // Of the 25 pieces given, 5 and 1 are now listed, which leaves 19 of them in the bag.
        held = server().feature<BagFeature>().count(ann.session(), kRune);
    }
    restart();
    GameClient ann = play("安");
    EXPECT_EQ(server().feature<BagFeature>().count(ann.session(), kRune), held);
    const std::vector<MarketListing> own = ownOf(ann);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].quantity + own[1].quantity, 6);
    EXPECT_NE(own[0].index, own[1].index);

    GameClient bo = play("博");
    server().feature<RoleFeature>().set(bo.session(), "assets_gold", 1000);
    // Picks the listings by quantity, so the test does not depend on their order after the
    // restart. Both are references into own, which therefore has to live to the end of the test.
    const MarketListing& five = own[0].quantity == 5 ? own[0] : own[1];
    const MarketListing& one = own[0].quantity == 5 ? own[1] : own[0];
    bo.send(P11308{one.rid, one.index});
    ASSERT_EQ(bo.take<U11311>().res, 1) << "a buyer finds it after the restart";

    restart();
    skip(2 * 86400.0);
    // The old clients belong to the server before the restart, so both players enter again.
    ann = play("安");
    bo = play("博");
    bo.send(P11300{.type = 101});
    EXPECT_TRUE(std::ranges::none_of(bo.take<U11301>().items, [&](const MarketListing& l) {
        return l.rid == five.rid;
    })) << "expired";
    const std::vector<MarketListing> left = ownOf(ann);
    ASSERT_EQ(left.size(), 1u) << "sold once, and the other kept though it ran out";
    EXPECT_EQ(left[0].index, five.index);
    // Putting the listing up again keeps its index, as the withdrawal that follows uses the same
    // one.
    ann.send(P11306{five.index});
    EXPECT_EQ(ann.take<U11311>().res, 1) << "put up again";
    ann.send(P11305{five.index});
    EXPECT_EQ(ann.take<U11311>().res, 1) << "taken back";
    // Only the 5 withdrawn pieces come back; the single one was sold.
    EXPECT_EQ(server().feature<BagFeature>().count(ann.session(), kRune), held + 5);
}

}  // namespace
}  // namespace devserver
