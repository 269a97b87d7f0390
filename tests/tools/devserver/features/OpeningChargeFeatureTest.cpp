#include "data/proto/proto_100.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_308.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/OpenActivityFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::IsEmpty;

class ServerOpeningCharges : public WorldTest {
protected:
    void SetUp() override { restart(0, false, true); }

    /// Pays a tier as the desktop client does, by its price.
    static void pay(GameClient& client, int cents) {
        client.send(P10102{.cmd = fmt::format("充值 1 {}", cents)});
        client.take<U10103>();
    }
    static std::vector<uint32_t> granted(GameClient& client) {
        std::vector<uint32_t> libs;
        for (const U30806& each : client.takeAll<U30806>()) libs.push_back(each.lib);
        return libs;
    }
    static std::string lastNotice(GameClient& client) {
        const std::vector<U10005> notices = client.takeAll<U10005>();
        return notices.empty() ? std::string() : notices.back().msg;
    }
    /// The first progress value of the event's last record.
    static int64_t countedBy(const std::vector<U30804>& records, uint32_t event) {
        const auto found = std::ranges::find(records.rbegin(), records.rend(), event, &U30804::id);
        return found == records.rend() || found->list.empty() ? -1 : int64_t{found->list.front().value};
    }
};

TEST_F(ServerOpeningCharges, ARechargeRaisesTheFirstChargesAndEachTierWaitsForItsAmount) {
    GameClient ann = play("安");
    ann.takeAll<U30804>();
    pay(ann, 600);
    const std::vector<U30804> pushed = ann.takeAll<U30804>();
    EXPECT_EQ(countedBy(pushed, 1000), 60);
    EXPECT_EQ(countedBy(pushed, 1100), 60);

    // The opening tiers need 60 and 980 gold in all, the daily ones 10 and 100 today.
    for (const uint32_t lib : {10000001u, 10000002u, 11000001u, 11000002u}) ann.send(P30805{.lib = lib});
    EXPECT_THAT(granted(ann), ElementsAre(10000001, 11000001));
    EXPECT_THAT(lastNotice(ann), testing::HasSubstr("充值金额不足"));

    // A day's first charge starts again the next day; the opening one counts on.
    skip(GameServer::kSecondsPerDay);
    advance(1);
    ann.takeAll<U30804>();
    ann.send(P30805{.lib = 11000004});  // day 2's first tier
    ann.send(P30805{.lib = 10000001});
    EXPECT_THAT(granted(ann), IsEmpty());
    pay(ann, 9800);
    EXPECT_EQ(countedBy(ann.takeAll<U30804>(), 1000), 1040);
    ann.send(P30805{.lib = 10000002});
    ann.send(P30805{.lib = 11000004});
    EXPECT_THAT(granted(ann), ElementsAre(10000002, 11000004));
}

TEST_F(ServerOpeningCharges, TheDailySpecialsFreePackIsClaimedOnceAndItsPaidPacksAreTheTiersTheyName) {
    GameClient ann = play("安");
    ann.takeAll<U30804>();
    const int64_t packs = server().feature<BagFeature>().count(ann.session(), 4040103);
    ann.send(P30805{.lib = 13000001});
    ann.send(P30805{.lib = 13000001});
    ann.send(P30805{.lib = 13000002});  // bought, not claimed
    EXPECT_THAT(granted(ann), ElementsAre(13000001));

    // A listed tier buys no pack; tier 12 buys the second, once.
    pay(ann, 600);
    EXPECT_THAT(granted(ann), IsEmpty());
    pay(ann, 800);
    EXPECT_THAT(granted(ann), ElementsAre(13000002));
    EXPECT_EQ(server().feature<BagFeature>().count(ann.session(), 4040103), packs + 1);
    pay(ann, 800);
    EXPECT_THAT(granted(ann), IsEmpty());
    ann.takeAll<U30804>();
    ann.send(P30803{.id = 1300});
    std::vector<uint32_t> taken;
    for (const ActLib& each : ann.take<U30804>().his) taken.push_back(each.lib);
    EXPECT_THAT(taken, ElementsAre(13000001, 13000002));
}

TEST_F(ServerOpeningCharges, AFlashRowSellsOnceOnItsDayAndOnlyUnderItsOwnEvent) {
    GameClient ann = play("安");
    ann.takeAll<U30804>();
    ann.send(P30805{.lib = 6000001});  // day 1's free row
    EXPECT_THAT(granted(ann), ElementsAre(6000001));
    struct Case {
        uint32_t lib;
        const char* refusal;
    };
    for (const Case& each : {Case{6000001, "该奖励已领取"},     // bought already
                             Case{6000006, "该商品已下架"},     // day 2's row
                             Case{6000036, "该商品已下架"}}) {  // a row of the second week's sale
        ann.send(P30805{.lib = each.lib});
        EXPECT_THAT(granted(ann), IsEmpty()) << each.lib;
        EXPECT_THAT(lastNotice(ann), testing::HasSubstr(each.refusal)) << each.lib;
    }
}

}  // namespace
}  // namespace devserver
