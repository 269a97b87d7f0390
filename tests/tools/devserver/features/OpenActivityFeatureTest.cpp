/*
 * Plays the timed events through clients: P30801 lists a family of events, P30803 asks for one
 * event's data and P30805 claims or buys a lib. A granted lib is answered by U30806 and a refused
 * one gets none, so refusals are checked as an empty queue. Gold comes from a recharge command or
 * from ChargeFeature directly, and both raise the counters that the claims depend on. skip moves
 * the clock, and advance follows where the server is expected to act on the new time unasked. The
 * last test needs no server and checks only how Store keeps its clock.
 */
#include "data/proto/proto_101.h"
#include "data/proto/proto_167.h"
#include "data/proto/proto_308.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ChargeFeature.h"
#include "devserver/features/GrownLines.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/store/Store.h"
#include "support/TempDir.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kDay = GameServer::kSecondsPerDay;

// The helpers reduce answers to bare ids, so that a test can compare whole lists, order included,
// in one line.
class ServerOpenActivities : public WorldTest {
protected:
    void SetUp() override { restart(0, false, true); }

    static std::vector<uint32_t> idsOf(const std::vector<ActTerm>& list) {
        std::vector<uint32_t> ids;
        for (const ActTerm& each : list) ids.push_back(each.id);
        return ids;
    }
    // Reads his, the libs already taken, and not the progress values in list.
    static std::vector<uint32_t> libsOf(const U30804& data) {
        std::vector<uint32_t> libs;
        for (const ActLib& each : data.his) libs.push_back(each.lib);
        return libs;
    }
    // The command takes cents, and 10 cents make one gold: 3000 counts as 300. The reply is taken
    // here so that it does not stay in the queue.
    void recharge(GameClient& client, int cents) {
        client.send(P10102{.cmd = fmt::format("充值 1 {}", cents)});
        client.take<U10103>();
    }
    // Counts through the bag even for currencies: for base id 1 the result falls by the gold price
    // of whatever is bought.
    int64_t held(GameClient& client, int baseId) {
        return server().feature<BagFeature>().count(client.session(), baseId);
    }
};

TEST_F(ServerOpenActivities, EachFamilyListsWhatRunsTodayAndANewDayAnnouncesWhatOpens) {
    GameClient ann = play("安");
    ann.send(P30801{.type = P30801::kOpening});
    const U30802 opening = ann.take<U30802>();
    EXPECT_EQ(opening.type, P30801::kOpening);
    EXPECT_THAT(idsOf(opening.list), Contains(100));
    EXPECT_THAT(idsOf(opening.list), testing::Not(Contains(101)));
    const ActTerm first = opening.list.front();
    EXPECT_EQ(first.end_time - first.start_time, 7 * kDay);
    EXPECT_GT(first.end_time, store().now());
    ann.send(P30801{.type = P30801::kOperated});
    EXPECT_EQ(ann.take<U30802>().type, P30801::kOperated);

    // Seven days on, the first week's events are over and the second week's begin.
    skip(7 * kDay);
    advance(1);
    // The announcement names only what opens today. Event 1000 is missing here but heads the full
    // list below, because it was already running.
    EXPECT_THAT(idsOf(ann.take<U30807>().list), ElementsAre(101, 401, 601, 1101, 1301));
    ann.takeAll<U30804>();  // the running events' data of the new day
    ann.send(P30801{.type = P30801::kOpening});
    EXPECT_THAT(idsOf(ann.take<U30802>().list), ElementsAre(1000, 101, 401, 601, 1101, 1301));
    ann.send(P30803{.id = 101});
    // Days are counted from the event's own start, so 101 is on day 1 although the server has been
    // open for a week.
    EXPECT_EQ(ann.take<U30804>().now, 1);
    ann.send(P30803{.id = 100});  // over
    EXPECT_THAT(ann.takeAll<U30804>(), IsEmpty());
}

TEST_F(ServerOpenActivities, SpendingGoldAndANewDaySendTheRunningEventsDataAgain) {
    GameClient ann = play("安");
    ann.takeAll<U30804>();
    const int64_t gold = roles().get(ann.session(), "assets_gold");
    roles().set(ann.session(), "assets_gold", gold + 100);
    EXPECT_THAT(ann.takeAll<U30804>(), IsEmpty()) << "gold gained is not spending";
    // From gold + 100 down to gold + 90 is a spending of 10, the amount that consumedTotal must
    // show. The gain before it leaves that total alone.
    roles().set(ann.session(), "assets_gold", gold + 90);
    EXPECT_THAT(ann.takeAll<U30804>(), Contains(testing::Field(&U30804::id, 101500u))) << "the points count it";
    EXPECT_EQ(OpenActivityFeature::countersOf(ann.session()).consumedTotal, 10);

    skip(kDay);
    advance(1);
    const std::vector<U30804> nextDay = ann.takeAll<U30804>();
    const auto total = std::ranges::find(nextDay, 400u, &U30804::id);
    ASSERT_NE(total, nextDay.end());
    EXPECT_EQ(total->now, 2);
}

TEST_F(ServerOpenActivities, ARechargeRaisesTheCountsAndAClaimIsCheckedPaidAndAnsweredOnce) {
    GameClient ann = play("安");
    ann.send(P30805{.lib = 4000001});  // 100 gold recharged today
    EXPECT_THAT(ann.takeAll<U30806>(), IsEmpty());

    recharge(ann, 3000);
    const std::vector<U30804> pushed = ann.takeAll<U30804>();
    const auto total = std::ranges::find(pushed, 400u, &U30804::id);
    ASSERT_NE(total, pushed.end());
    // One entry per day of the event so far; its value is the gold recharged on that day.
    ASSERT_EQ(total->list.size(), 1);
    EXPECT_EQ(total->list[0].value, 300);
    EXPECT_EQ(total->list[0].day, 1);
    EXPECT_EQ(OpenActivityFeature::countersOf(ann.session()).daysCharged(), 1);

    // Read after the recharge, so that the difference checked below comes from the claim alone.
    const int64_t bound = held(ann, 2);
    ann.send(P30805{.lib = 4000001});
    const U30806 claimed = ann.take<U30806>();
    EXPECT_EQ(claimed.id, 400);
    EXPECT_EQ(claimed.lib, 4000001);
    EXPECT_THAT(libsOf(ann.take<U30804>()), ElementsAre(4000001));
    EXPECT_EQ(held(ann, 2), bound + 50);

    // Three refusals in a row: a lib already claimed, one that needs 500 when 300 were recharged,
    // and one that does not exist. The unchanged balance afterwards shows that none of them paid.
    ann.send(P30805{.lib = 4000001});
    ann.send(P30805{.lib = 4000003});  // 500
    ann.send(P30805{.lib = 99990001});
    EXPECT_THAT(ann.takeAll<U30806>(), IsEmpty());
    EXPECT_EQ(held(ann, 2), bound + 50);

    // The next day counts afresh.
    skip(kDay);
    ann.takeAll<U30804>();  // the running events' data of the new day
    ann.send(P30803{.id = 400});
    const U30804 nextDay = ann.take<U30804>();
    EXPECT_EQ(nextDay.now, 2);
    // The second day adds its own entry, which starts at 0; the 300 of the first day do not carry
    // over.
    ASSERT_EQ(nextDay.list.size(), 2);
    EXPECT_EQ(nextDay.list[1].value, 0);
}

TEST_F(ServerOpenActivities, AFlashSaleTakesItsPriceAndTheInvestPlansRewardsWaitForItsPurchase) {
    GameClient ann = play("安");
    ann.send(P30805{.lib = 6000002});  // 88 gold, which a new role lacks
    EXPECT_THAT(ann.takeAll<U30806>(), IsEmpty());
    ann.send(P30805{.lib = 8000003});
    EXPECT_THAT(ann.takeAll<U30806>(), IsEmpty());

    // As the payment endpoints credit what the desktop kit pays.
    server().feature<ChargeFeature>().credit(ann.session().role(), *ChargeFeature::tierByMoney(19800, 1), "kit-1");
    EXPECT_EQ(OpenActivityFeature::countersOf(ann.session()).rechargeTotal, 1980);
    EXPECT_FALSE(ann.takeAll<U30804>().empty());
    // Taken after the credit, so that only the price of 88 lies between the two readings.
    const int64_t gold = held(ann, 1);
    ann.send(P30805{.lib = 6000002});
    EXPECT_EQ(ann.take<U30806>().lib, 6000002);
    EXPECT_EQ(held(ann, 1), gold - 88);
    // Order matters: 8000001 buys the plan, and 8000003 was refused above while the plan was not
    // bought.
    ann.send(P30805{.lib = 8000001});
    ann.send(P30805{.lib = 8000003});
    ann.send(P30805{.lib = 8000002});  // for VIP level 6
    std::vector<uint32_t> libs;
    for (const U30806& each : ann.takeAll<U30806>()) libs.push_back(each.lib);
    EXPECT_THAT(libs, ElementsAre(8000001, 8000003));
}

TEST_F(ServerOpenActivities, TheHundredFoldReturnAndEachYuanbaoTierSellOnceAndThePlansDaysWaitForTheirDay) {
    GameClient ann = play("安");
    ann.send(P30805{.lib = 9000001});  // 98 gold, which a new role lacks
    EXPECT_THAT(ann.takeAll<U30806>(), IsEmpty());

    server().feature<ChargeFeature>().credit(ann.session().role(), *ChargeFeature::tierByMoney(19800, 1), "kit-1");
    ann.takeAll<U30804>();
    const int64_t gold = held(ann, 1);
    // Each tier is asked for twice. The credit of 1980 gold would cover the repeats too, so they
    // are refused as repeats and not for lack of gold.
    ann.send(P30805{.lib = 9000001});
    ann.send(P30805{.lib = 9000001});
    ann.send(P30805{.lib = 12000001});  // 288 gold
    ann.send(P30805{.lib = 12000001});
    ann.send(P30805{.lib = 8000001});
    ann.send(P30805{.lib = 8000005});  // day 2's reward on day 1
    std::vector<uint32_t> libs;
    for (const U30806& each : ann.takeAll<U30806>()) libs.push_back(each.lib);
    EXPECT_THAT(libs, ElementsAre(9000001, 12000001, 8000001));
    // Each price is taken once: 98 for the return, 288 for the tier and 1000 for the plan, 1386 in
    // all.
    EXPECT_EQ(held(ann, 1), gold - 98 - 288 - 1000);
    EXPECT_EQ(held(ann, 6020113), 1) << "the title card";
}

TEST_F(ServerOpenActivities, ABoughtPlanStaysClaimablePastItsWeekUntilItsRewardsAreTaken) {
    GameClient ann = play("安");
    GameClient bo = play("博");
    server().feature<ChargeFeature>().credit(ann.session().role(), *ChargeFeature::tierByMoney(19800, 1), "kit-1");
    ann.send(P30805{.lib = 8000001});
    EXPECT_EQ(ann.take<U30806>().lib, 8000001);
    ann.send(P30805{.lib = 8000003});
    EXPECT_EQ(ann.take<U30806>().lib, 8000003);

    // Eight days on is day 9, past the plan's seven, so only the purchase can keep the event in
    // the buyer's list.
    skip(8 * kDay);
    advance(1);
    ann.takeAll<U30807>();
    ann.takeAll<U30804>();
    ann.send(P30801{.type = P30801::kOpening});
    const std::vector<ActTerm> list = ann.take<U30802>().list;
    const auto plan = std::ranges::find(list, 800u, &ActTerm::id);
    ASSERT_NE(plan, list.end()) << "the buyer still has days to claim";
    EXPECT_GT(plan->end_time, store().now());
    ann.send(P30803{.id = 800});
    EXPECT_EQ(ann.take<U30804>().now, 7) << "the plan's days end at its last";
    ann.send(P30805{.lib = 8000009});  // day 4, never claimed in its week
    EXPECT_EQ(ann.take<U30806>().lib, 8000009);

    // The second player bought nothing and serves as the contrast: the same list on the same day
    // lacks the plan.
    bo.takeAll<U30807>();
    bo.send(P30801{.type = P30801::kOpening});
    EXPECT_THAT(idsOf(bo.take<U30802>().list), testing::Not(Contains(800))) << "nothing bought, nothing kept";
    bo.send(P30805{.lib = 8000001});
    EXPECT_THAT(bo.takeAll<U30806>(), IsEmpty()) << "the plan is no longer sold";
}

TEST_F(ServerOpenActivities, AYuanbaoTierPaysItsYuanbaoBackOnceAtThePayoutTimeThatItsDataNames) {
    // Drops data sent earlier, so that what is taken answers this request and not an older push.
    const auto yuanbaoData = [](GameClient& client) {
        client.takeAll<U30804>();
        client.send(P30803{.id = 1200});
        return client.take<U30804>();
    };
    GameClient ann = play("安");
    server().feature<ChargeFeature>().credit(ann.session().role(), *ChargeFeature::tierByMoney(19800, 1), "kit-1");
    const int64_t gold = held(ann, 1);
    // Read before the purchase because the payout time is counted from it; the clock does not move
    // in between.
    const int64_t bought = store().now();
    ann.send(P30805{.lib = 12000001});  // 288 gold, paying back 576
    EXPECT_EQ(ann.take<U30806>().lib, 12000001);
    EXPECT_EQ(held(ann, 1), gold - 288) << "the purchase alone pays nothing back";
    const U30804 data = yuanbaoData(ann);
    ASSERT_EQ(data.list.size(), 1);
    EXPECT_EQ(data.list[0].type, 12000001);
    // For this event the value is a point in time, the moment of the payout, and not an amount.
    EXPECT_EQ(data.list[0].value, bought + kDay);

    // Stops just short of the payout time, and the next skip of 5 carries the clock past it.
    // Together they pin the payout to its moment and not merely to the next day.
    skip(kDay - 5);
    advance(1);
    EXPECT_EQ(held(ann, 1), gold - 288) << "not before its time";
    ann.takeAll<U30804>();
    skip(5);
    advance(1);
    EXPECT_EQ(held(ann, 1), gold - 288 + 576) << "while in play, as the time comes";
    EXPECT_THAT(ann.takeAll<U30804>(), Contains(testing::Field(&U30804::id, 1200)));
    EXPECT_EQ(yuanbaoData(ann).list[0].value, bought + kDay) << "the payout time stays";
    skip(kDay);
    advance(1);
    EXPECT_EQ(held(ann, 1), gold - 288 + 576) << "once only";

    // A purchase whose time comes while its buyer is away is paid when he next comes in.
    ann.send(P30805{.lib = 12000002});
    ASSERT_EQ(ann.take<U30806>().lib, 12000002);
    // Read after the second purchase, so its price is already gone and the 1176 is the payback
    // alone.
    const int64_t before = held(ann, 1);
    restart(0, false, true);
    skip(2 * kDay);
    // Entering the game is enough to bring the payment; no advance is needed first.
    GameClient back = play("安");
    EXPECT_EQ(held(back, 1), before + 1176);
    EXPECT_EQ(OpenActivityFeature::countersOf(back.session()).his.back().paidBack, true);
}

TEST_F(ServerOpenActivities, TheSprintsCardAndTheRankBoardRankTheStepsThatTheRolesHaveGrown) {
    GameClient ann = play("安");
    GameClient bo = play("博");
    // Steps are written straight into the state, with no growing through play. Board type 4 reads
    // index 2 here, and type 3 reads index 1 in the next test.
    ann.session().state<Lines>().lines[2].step = 3;
    bo.session().state<Lines>().lines[2].step = 9;
    ann.send(P16700{.type = 4, .page = 1});
    const U16701 page = ann.take<U16701>();
    ASSERT_FALSE(page.rank_list.empty());
    EXPECT_EQ(page.rank_list[0].rid, bo.session().role().id);
    EXPECT_EQ(page.rank_list[0].val1, 9);
    // Searched by rid, since the test fixes only who comes first and not the place of the other
    // role.
    const auto own = std::ranges::find(page.rank_list, ann.session().role().id, &RankRecord::rid);
    ASSERT_NE(own, page.rank_list.end());
    EXPECT_EQ(own->val1, 3) << "the step that the race's target reads";

    // Places count from 1, so start 1 with len 1 is the leader, the same role as the first on the
    // rank board. A start beyond the last place still gets an answer, with an empty list.
    ann.send(P30808{.type = 4, .start = 1, .len = 1});
    const U30809 card = ann.take<U30809>();
    ASSERT_EQ(card.list.size(), 1);
    EXPECT_EQ(card.list[0].id, page.rank_list[0].rid);
    ann.send(P30808{.type = 4, .start = 1000, .len = 1});
    EXPECT_THAT(ann.take<U30809>().list, IsEmpty());
}

TEST_F(ServerOpenActivities, MadeUpPlayersRaceTheSprintAndABoardBeyondTheLinesHasNoPlaces) {
    restart(3, false, true);
    GameClient ann = play("安");
    // At step 0 the player stands below every made-up one, so the first place cannot be hers.
    ann.session().state<Lines>().lines[1].step = 0;
    ann.send(P30808{.type = 3, .start = 1, .len = 10});
    const U30809 board = ann.take<U30809>();
    ASSERT_GT(board.list.size(), 1U) << "the made-up players of the server stand on the mount's board";
    EXPECT_NE(board.list[0].id, ann.session().role().id) << "a made-up player stands at step 1 at least";
    for (const auto type : {2, 10}) {
        // The loop variable is an int, which braces would refuse to narrow to uint8_t without the
        // cast; it also prints as a number in the failure text.
        ann.send(P30808{.type = static_cast<uint8_t>(type), .start = 1, .len = 1});
        EXPECT_THAT(ann.take<U30809>().list, IsEmpty()) << type;
    }
}

TEST(ServerClock, ShiftedDaysMoveTheTimeButNotTheDayTheServerOpened) {
    const support::TempDir folder;
    const double now = 1'699'934'400;
    // This Store is a temporary and is gone at the end of the line. What it leaves in the folder
    // is the opening time that the next Store, on the same folder, must find again.
    const int64_t opened = Store(folder.path(), [&] { return now; }).openTime;
    const Store later(
        folder.path(), [&] { return now; }, 3);
    EXPECT_EQ(later.now(), now + 3 * kDay);
    EXPECT_EQ(later.openTime, opened);

    // In an empty folder the opening time is the unshifted now. With a shift of 2 the server's
    // clock therefore stands two days after its opening from the start.
    const support::TempDir fresh;
    const Store shifted(
        fresh.path(), [&] { return now; }, 2);
    EXPECT_EQ(shifted.openTime, static_cast<int64_t>(now));
    EXPECT_EQ(shifted.now(), now + 2 * kDay);
}

}  // namespace
}  // namespace devserver
