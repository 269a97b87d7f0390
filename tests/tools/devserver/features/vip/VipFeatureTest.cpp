/*
 * Covers two kinds of gift: one for each VIP level, claimed once, and the daily one of a card
 * bought with gold. The tests set levels and money through a command or directly on the role, send
 * the claim, and compare the reply with the bag. A refused VIP claim is answered with res 0 and no
 * new list, whereas a refused card request brings no U30601. Bag counts are therefore taken before
 * and after, to show that a refusal gave nothing.
 */
#include "data/cfg/TequanData.h"
#include "data/cfg/VipData.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_124.h"
#include "data/proto/proto_306.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ServerVip : public WorldTest {
protected:
    void SetUp() override { restart(0, false, true); }

    BagFeature& bag() { return server().feature<BagFeature>(); }

    static std::vector<int> claimed(const U12401& list) {
        std::vector<int> levels;
        for (const U12401::Level& entry : list.list) {
            if (entry.status == U12401::kClaimed) levels.push_back(entry.lev);
        }
        return levels;
    }
};

TEST_F(ServerVip, AGiftIsClaimedOnceUpToTheVipLevelAndTheClaimedListComesBeforeTheOutcome) {
    GameClient ann = play("安");
    ann.send(P12400{});
    const U12401 fresh = ann.take<U12401>();
    EXPECT_THAT(fresh.list, SizeIs(config::VipData.DATA1.size()));
    EXPECT_THAT(claimed(fresh), IsEmpty());

    // Above the own level nothing is given.
    ann.send(P12402{.lev = 1});
    EXPECT_EQ(ann.take<U12403>().res, 0);
    EXPECT_THAT(ann.takeAll<U12401>(), IsEmpty());

    ann.send(P10102{.cmd = "vip 3"});
    EXPECT_EQ(ann.take<U10103>().result, "已到VIP3");
    EXPECT_EQ(roles().get(ann.session(), "vip_lev"), 3);
    // The command also sets the role's charge to the amount the table asks for that level, so
    // level and charge agree.
    EXPECT_EQ(roles().get(ann.session(), "charge"), config::VipData.DATA1.at(3).gold);

    // The last item of the gift stands for the whole of it when the bag is counted.
    const config::ItemAmount first = config::VipData.DATA1.at(2).gain.back();
    const int64_t before = bag().count(ann.session(), first.base_id);
    ann.send(P12402{.lev = 2});
    EXPECT_THAT(claimed(ann.take<U12401>()), ElementsAre(2));
    EXPECT_EQ(ann.take<U12403>().res, U12403::kDone);
    EXPECT_EQ(bag().count(ann.session(), first.base_id), before + first.num);

    // A second claim of the same level, one above the own, and one past the table are refused.
    for (const int level : {2, 4, 0, 99}) {
        ann.send(P12402{.lev = static_cast<int8_t>(level)});
        EXPECT_EQ(ann.take<U12403>().res, 0) << level;
    }
    EXPECT_EQ(bag().count(ann.session(), first.base_id), before + first.num);
    ann.send(P12400{});
    EXPECT_THAT(claimed(ann.take<U12401>()), ElementsAre(2));
}

TEST_F(ServerVip, TheCardIsBoughtForUnboundGoldOnceAndItsGiftComesOnceADayWithANewDayTold) {
    GameClient ann = play("安");
    const int64_t price = config::TequanData.tequan.loss.value.front().num;
    ann.send(P30600{});
    EXPECT_EQ(ann.take<U30601>().state, 0);

    // Bound gold does not count, and an inactive card gives no gift.
    roles().set(ann.session(), "assets_gold", price - 1);
    roles().set(ann.session(), "assets_gold_bind", price);
    ann.send(P30602{});
    ann.send(P30603{});
    EXPECT_THAT(ann.takeAll<U30601>(), IsEmpty());
    EXPECT_EQ(roles().get(ann.session(), "tequan"), 0);

    roles().set(ann.session(), "assets_gold", price);
    ann.send(P30602{});
    const U30601 bought = ann.take<U30601>();
    EXPECT_EQ(bought.state, U30601::kActive);
    EXPECT_EQ(bought.gift, 0);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 0);
    EXPECT_EQ(roles().get(ann.session(), "tequan"), 1);
    // The full price is put back so that the second purchase fails because the card is active, not
    // for want of gold.
    roles().set(ann.session(), "assets_gold", price);
    ann.send(P30602{});
    EXPECT_THAT(ann.takeAll<U30601>(), IsEmpty());
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), price);

    const config::ItemAmount stones = config::TequanData.tequan.gift.value.front();
    const int64_t before = bag().count(ann.session(), stones.base_id);
    ann.send(P30603{});
    EXPECT_EQ(ann.take<U30601>().gift, 1);
    ann.send(P30603{});
    EXPECT_THAT(ann.takeAll<U30601>(), IsEmpty());
    EXPECT_EQ(bag().count(ann.session(), stones.base_id), before + stones.num);

    // Midnight of the server's day, eight hours ahead of UTC, brings a new gift unasked.
    const int64_t now = server().now() + GameServer::kUtcOffset;
    // At 22:00 server time the remainder is 79200, which leaves 7200 seconds. The skip of 7198
    // stops two seconds short, where nothing may arrive yet, and the three seconds after it cross
    // midnight.
    const int64_t untilMidnight = GameServer::kSecondsPerDay - now % GameServer::kSecondsPerDay;
    skip(static_cast<double>(untilMidnight) - 2);
    EXPECT_THAT(ann.takeAll<U30601>(), IsEmpty());
    advance(3);
    const U30601 newDay = ann.take<U30601>();
    EXPECT_EQ(newDay.state, U30601::kActive);
    EXPECT_EQ(newDay.gift, 0);
    ann.send(P30603{});
    EXPECT_EQ(ann.take<U30601>().gift, 1);
}

TEST_F(ServerVip, NeitherGiftIsGivenIntoAFullBag) {
    GameClient ann = play("安");
    ann.send(P10102{.cmd = "vip 1"});
    ann.take<U10103>();
    // With VIP 1 and an active card both gifts are due, so the full bag is the one thing left to
    // refuse them.
    roles().set(ann.session(), "tequan", 1);
    auto& owned = ann.session().state<Belongings>().bag;
    // Fills the role's bag directly until it has kVolume entries. Ids and positions follow from
    // the size, so none repeats: with 3 items inside, the next gets id 90003 and position 4.
    while (owned.size() < BagFeature::kVolume) {
        owned.push_back({.id = 90000u + static_cast<uint32_t>(owned.size()),
                         .quantity = 1,
                         .pos = static_cast<uint16_t>(owned.size() + 1)});
    }
    ann.send(P12402{.lev = 1});
    EXPECT_EQ(ann.take<U12403>().res, 0);
    EXPECT_THAT(ann.takeAll<U12401>(), IsEmpty());
    ann.send(P30603{});
    EXPECT_THAT(ann.takeAll<U30601>(), IsEmpty());
}

TEST_F(ServerVip, AVeteranStartsWithAnActiveCardAndAChooseOneGift) {
    // Replaces the server begun by SetUp(). Only the second argument differs, and with it a new
    // role has the active card without buying it.
    restart(0, true, true);
    GameClient old = play("老");
    old.send(P30600{});
    EXPECT_EQ(old.take<U30601>().state, U30601::kActive);
    EXPECT_EQ(bag().count(old.session(), 5000003), 2);
}

}  // namespace
}  // namespace devserver
