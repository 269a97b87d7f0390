/*
 * Feeds server messages to the opening events' model and controller and checks the row states, red
 * dots, announcements and main screen buttons that come out. The fixture logs the fired events in
 * the order they arrive, and tests clear a log when earlier entries would get in the way. Most
 * tests replace a config table first, then send a record (U30804), which brings in the rows of the
 * event's current day, and then claim results (U30806), which mark single rows claimed. Row ids in
 * these messages are the event id times 10000 plus the row's own id.
 */
#include "data/cfg/ActSrvData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_110.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/login/LoginEvent.h"
#include "game/main/ActivityPanel.h"
#include "game/main/MainView.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/openActivity/OpenActivityTexts.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using proto::ActLib;
using proto::ActProgress;
using proto::ActTerm;
using proto::U30804;
using proto::U30806;
using testing::ElementsAre;
using testing::IsEmpty;
namespace State = OpeningRowState;

class OpeningEvents : public support::InGame {
protected:
    // The listeners are added after the base class has set up the game, so what is fired during
    // that setup stays out of the logs.
    void SetUp() override {
        InGame::SetUp();
        // The list arrives by reference and is copied into the log, so it can be read after the
        // event is over.
        scope.listen(OpenActivityEvent::OPEN_CLOSE_EVENT, [this](const std::vector<EventTerm>& list, bool added) {
            announced.push_back({list, added});
        });
        // Logged in the same vector as the hall's lists, so that a test can check which of the two
        // came first.
        scope.listen(OpenActivityEvent::UPDATE_OPEN_FIRST_CHARGE_CLOSE, [this] { announced.push_back({{}, false}); });
        scope.listen(OpenActivityEvent::SHOW_RED_POINT, [this](int id) { dots.push_back(id); });
        // The sign tells hiding from showing while one vector keeps the order: -100 followed by
        // 200 means that the dot of 100 went out before that of 200 was lit.
        scope.listen(OpenActivityEvent::HIDE_RED_POINT, [this](int id) { dots.push_back(-id); });
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }

    static OpenActivityModel& model() { return OpenActivityCtrl::instance->getModel(); }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    static ActTerm term(uint32_t id, uint32_t left = 3600) { return {.id = id, .end_time = now() + left}; }
    void list(std::vector<ActTerm> terms) { receive(proto::U30802{.type = 1, .list = std::move(terms)}); }
    // A null list gives an empty result, so a comparison fails with a readable message instead of
    // a crash.
    static std::vector<int> statesOf(const std::vector<OpeningPageRow>* rows) {
        std::vector<int> states;
        if (rows)
            for (const OpeningPageRow& row : *rows) states.push_back(row.state);
        return states;
    }

    struct Announcement {
        std::vector<EventTerm> list;
        bool added;
    };
    std::vector<Announcement> announced;  ///< An empty list stands for the first charge's close check.
    std::vector<int> dots;                ///< Shown ids, and hidden ones negated.
    std::vector<std::string> notices;
    // Declared last and so destroyed first, before the logs that its listeners write to.
    sys::Scope scope;
};

TEST_F(OpeningEvents, AFullListAsksForEachEventAndShowsItsHallButtons) {
    sys::fire(LoginEvent::LoginSuccess);
    std::vector<int> families;
    for (const proto::P30801& each : peer().allSent<proto::P30801>()) families.push_back(each.type);
    EXPECT_THAT(families, testing::UnorderedElementsAre(proto::P30801::kOpening, proto::P30801::kOperated));
    // The login's own requests are dropped, so that what follows counts just the requests that the
    // list causes.
    peer().clearSent();

    // Four events of different kinds: 300 and 100 go under the hall button 2069 and 1301 under
    // 2071, while 1000 is asked for like the others but stays out of the hall's list.
    list({term(300, 7200), term(1000), term(1301, 600), term(100, 90)});
    std::vector<uint32_t> asked;
    for (const proto::P30803& each : peer().allSent<proto::P30803>()) asked.push_back(each.id);
    EXPECT_THAT(asked, ElementsAre(300, 1000, 1301, 100));
    // The hall's list, then the first charge's check; the first charge has a function's button of its own.
    ASSERT_EQ(announced.size(), 2);
    std::vector<std::pair<int, int64_t>> shown;
    for (const EventTerm& each : announced[0].list) shown.emplace_back(each.id, each.end_time - now());
    // Two events under the same button stay two entries, each with its own end time and in the
    // order of the list.
    EXPECT_THAT(shown, ElementsAre(std::pair{2069, 7200}, std::pair{2071, 600}, std::pair{2069, 90}));
    EXPECT_FALSE(announced[0].added);
    EXPECT_THAT(announced[1].list, IsEmpty());
    ActivityPanel& panel = *MainView::instance->getActivityPanel();
    EXPECT_TRUE(panel.getButton(2069));
    EXPECT_TRUE(panel.getButton(2071));
    EXPECT_TRUE(model().getActOpenState(1000));

    // Added events are announced as such and stay out of the list that the panel asks for again.
    announced.clear();
    receive(proto::U30807{.type = 1, .list = {term(800)}});
    ASSERT_EQ(announced.size(), 1);
    EXPECT_TRUE(announced[0].added);
    // Asking again gives the three hall entries of the full list: 800, added since, is not among
    // them.
    OpenActivityCtrl::instance->fireOpenActivityListEvent();
    EXPECT_EQ(announced[1].list.size(), 3);
}

TEST_F(OpeningEvents, AListedIdWithoutARowKeepsItsIdAndTheRestOfTheListGoesOn) {
    // 1400 has no config row to name a hall button, while 200 has one and goes under 2069. Both
    // are still asked for their records.
    list({term(1400), term(200)});
    ASSERT_EQ(announced.size(), 2);
    ASSERT_EQ(announced[0].list.size(), 2);
    EXPECT_EQ(announced[0].list[0].id, 1400);
    EXPECT_EQ(announced[0].list[1].id, 2069);
    EXPECT_EQ(peer().allSent<proto::P30803>().size(), 2);
    // Its button has no picture of its own.
    EXPECT_THAT(takeMissing(), testing::Contains(testing::HasSubstr("active_1400")));
}

TEST_F(OpeningEvents, TheFirstEntryOfAnIdDecidesAndAnEventEndsOnItsSecond) {
    list({term(600, 1)});
    // The later entry for 600 would move its end by 9000 seconds, but the end from the first entry
    // stands.
    receive(proto::U30807{.type = 1, .list = {term(600, 9000)}});
    EXPECT_EQ(model().getOpenAcTimeData(600)->end_time, now() + 1);
    EXPECT_TRUE(model().getActOpenState(600));
    // The clock moves just past the one second that the event had left.
    advance(1.2);
    EXPECT_FALSE(model().getActOpenState(600));
    EXPECT_FALSE(model().getActOpenState(2069));  // a hall's key is no event
}

TEST_F(OpeningEvents, ADayOfTotalRechargeRatesItsRowsAndAClaimMarksOneClaimed) {
    auto& rows = config::edit(config::ActSrvData).totalRecharge;
    rows.clear();
    // Rows 1 to 3 belong to event 400 on day 2, and row 4 to event 401 on day 1. Row 4 has the
    // lowest amount, so it would show up as claimable if rows of other events or days were let in.
    for (const auto& [id, amount] : {std::pair{1, 100}, {2, 300}, {3, 500}, {4, 50}}) {
        rows[id] = {.base = id == 4 ? 401 : 400, .id = id, .day = id == 4 ? 1 : 2, .value = {amount}};
    }
    int updates = 0;
    scope.listen(OpenActivityEvent::UPDATE_TOTAL_CHARGE_INFO, [&] { ++updates; });
    // The record has progress for two days, and the 300 of day 2 is what counts. With the 900 of
    // day 1, row 3 and its 500 would be claimable as well. Row 2 asks for exactly 300, so reaching
    // the amount is enough.
    receive(U30804{.id = 400, .now = 2, .list = {{.value = 900, .day = 1}, {.value = 300, .day = 2}}});
    const std::vector<OpeningPageRow>* day = model().getTotalRechargeData(400);
    EXPECT_THAT(statesOf(day), ElementsAre(State::kClaimable, State::kClaimable, State::kShort));
    EXPECT_EQ(day->front().curCharge, 300);
    EXPECT_EQ(day->front().realid, 4000001);
    EXPECT_THAT(dots, ElementsAre(400));
    EXPECT_EQ(updates, 1);

    // One reward is still waiting after this claim; the dot of 400 goes out when the next result
    // takes the last one.
    receive(U30806{.id = 400, .lib = 4000002});
    EXPECT_THAT(statesOf(model().getTotalRechargeData(400)),
                ElementsAre(State::kClaimable, State::kClaimed, State::kShort));
    EXPECT_EQ(updates, 2);
    receive(U30806{.id = 400, .lib = 4000001});
    EXPECT_EQ(dots.back(), -400);
}

TEST_F(OpeningEvents, AnAdvancementDayKeepsTheStatesOfItsFirstRecordUntilTheLinesMove) {
    auto& rows = config::edit(config::ActSrvData).advance;
    // The first two rows follow one line at steps 3 and 5, and the third follows another line. At
    // step 4 the first is reached and the second is not; the third is claimed by the record
    // whatever its line's step.
    rows = {{.base = 100, .id = 1, .day = 1, .type = 2001, .value = {3}},
            {.base = 100, .id = 2, .day = 1, .type = 2001, .value = {5}},
            {.base = 100, .id = 3, .day = 1, .type = 2002, .value = {2}}};
    receive(proto::U11001{.type = 1, .step = 4});
    receive(U30804{.id = 100, .now = 1, .his = {{.lib = 1000003}}});
    EXPECT_THAT(statesOf(model().getAdvanceActivityData()),
                ElementsAre(State::kClaimable, State::kShort, State::kClaimed));
    EXPECT_TRUE(model().checkAdvanceRedPoint());

    // A second record of the same day leaves the rows, and the dot that their waiting reward lights.
    receive(U30804{.id = 100, .now = 1});
    EXPECT_THAT(statesOf(model().getAdvanceActivityData()),
                ElementsAre(State::kClaimable, State::kShort, State::kClaimed));
    EXPECT_TRUE(model().checkAdvanceRedPoint());
    // With row 1 claimed, row 2 short and row 3 claimed, the next record has no waiting reward to
    // light the dot for.
    receive(U30806{.id = 100, .lib = 1000001});
    receive(U30804{.id = 100, .now = 1});
    EXPECT_FALSE(model().checkAdvanceRedPoint()) << "nothing waits";
    // Step 5 reaches row 2, so the move of the line re-rates the rows without a new record.
    // Claimed rows stay claimed.
    receive(proto::U11001{.type = 1, .step = 5});
    EXPECT_THAT(statesOf(model().getAdvanceActivityData()),
                ElementsAre(State::kClaimed, State::kClaimable, State::kClaimed));
    EXPECT_TRUE(model().checkAdvanceRedPoint());
}

TEST_F(OpeningEvents, TheHallButtonsDotStopsAtTheFirstPageWithARewardAndTheRankRowsNeverClaim) {
    // The first row is a rank row, which has no claim of its own; the second asks for step 2 of a
    // line that stands at 3.
    config::edit(config::ActSrvData).sprint = {{.base = 200, .id = 1, .day = 1, .type = 2501, .value = {1, 1}},
                                               {.base = 200, .id = 2, .day = 1, .type = 2001, .value = {2, 0}}};
    receive(proto::U11001{.type = 1, .step = 3});
    receive(U30804{.id = 200, .now = 1});
    EXPECT_THAT(statesOf(model().getSurfaceSprintData()), ElementsAre(State::kNever, State::kClaimable));
    // The record may have fired dots already, so the log is emptied to hold just what the check
    // below does.
    dots.clear();
    EXPECT_TRUE(model().checkOpenAcPanelRedPoint());
    // Pages are asked in order: 100 and 101 have nothing and go dark, 200 has a reward and is lit,
    // and no page after it is asked.
    EXPECT_THAT(dots, ElementsAre(-100, -101, 200));
    receive(U30804{.id = 200, .now = 1});
    EXPECT_TRUE(model().checkSurfaceSprintRedPoint()) << "a second record of the day keeps the waiting reward's dot";

    // A result naming the rank row leaves it at kNever; the next one marks the other row claimed.
    // The line's move to step 4 then re-rates both, and neither state may change.
    receive(U30806{.id = 200, .lib = 2000001});
    receive(U30806{.id = 200, .lib = 2000002});
    receive(proto::U11001{.type = 1, .step = 4});
    EXPECT_THAT(statesOf(model().getSurfaceSprintData()), ElementsAre(State::kNever, State::kClaimed));
}

TEST_F(OpeningEvents, TheHundredFoldReturnRefusesWhileClosedAndOnceBought) {
    // Nothing has been listed yet, so the request ends in a notice.
    OpenActivityCtrl::instance->openHundredReturnView();
    EXPECT_THAT(notices, ElementsAre(config::lang[OpenActivityTexts::kNotOpen]));

    list({term(900)});
    receive(U30804{.id = 900, .now = 1});
    EXPECT_TRUE(MainView::instance->getActivityPanel()->getButton(900));
    // The one claim takes the button away although the event is still listed, and from then on
    // opening gives a different notice.
    receive(U30806{.id = 900, .lib = 9000001});
    EXPECT_FALSE(MainView::instance->getActivityPanel()->getButton(900));
    OpenActivityCtrl::instance->openHundredReturnView();
    EXPECT_EQ(notices.back(), config::lang[OpenActivityTexts::kHundredIsBought]);
}

TEST_F(OpeningEvents, AFirstChargeRecordWithoutProgressCountsNothingYet) {
    // The second tier asks for far more than the test ever charges, so it can count as bought
    // through its claimed id alone.
    config::edit(config::ActSrvData).openFirstCharge = {{.base = 1000, .id = 1, .value = {60}},
                                                        {.base = 1000, .id = 2, .value = {980}}};
    std::vector<std::pair<std::string, bool>> buttonDots;
    scope.listen(MainEvent::MAIN_BUTTON_RED_POINT,
                 [&](const std::string& atom, bool show) { buttonDots.emplace_back(atom, show); });
    receive(U30804{.id = 1000, .now = 1});
    // Held as a reference on purpose: the checks after the second record read through it, so the
    // model has to update these tiers in place.
    const auto& tiers = model().getOpenFirstRechargeData();
    ASSERT_EQ(tiers.size(), 2);
    EXPECT_EQ(tiers[0].state, State::kShort);
    EXPECT_EQ(tiers[0].leftNum, 60);
    EXPECT_FALSE(model().isBuyAllOpenFirst());

    // 100 covers the first tier's 60 and leaves nothing missing. The second tier is listed as
    // claimed, so a single result for the first completes the set.
    receive(U30804{.id = 1000, .now = 1, .list = {{.value = 100}}, .his = {{.lib = 10000002}}});
    EXPECT_EQ(tiers[0].state, State::kClaimable);
    EXPECT_FALSE(tiers[0].leftNum);
    EXPECT_TRUE(model().checkOpenFirstChargeRedPoint());
    EXPECT_EQ(buttonDots.back(), (std::pair<std::string, bool>{"fun_open_firstCharge", true}));
    receive(U30806{.id = 1000, .lib = 10000001});
    EXPECT_TRUE(model().isBuyAllOpenFirst());
}

TEST_F(OpeningEvents, TheInvestPlansDotCountsTheVipRewardFromLevelSixAndItsLastRewardTakesTheButtonAway) {
    list({term(800)});
    // Day 2 with three claims. The record stays as it is while the VIP level changes below, so the
    // difference between levels 5 and 6 comes from the level alone.
    receive(U30804{.id = 800, .now = 2, .his = {{.lib = 8000001}, {.lib = 8000003}, {.lib = 8000005}}});
    EXPECT_TRUE(model().investPlanIsBuy());
    for (const auto& [vip, dot] : {std::pair{5, false}, {6, true}}) {
        setAttr("vip_lev", vip);
        EXPECT_EQ(model().checkPlanPop(), dot) << vip;
    }
    // Two rewards on each of seven days make 14 results, and some may repeat claims from the
    // record. With the last of them the button must be gone.
    for (int day = 1; day <= 7; ++day) {
        for (const int64_t lib : {OPENACTIVITY::investRewardOf(day), OPENACTIVITY::investVipRewardOf(day)}) {
            receive(U30806{.id = 800, .lib = static_cast<uint32_t>(lib)});
        }
    }
    EXPECT_FALSE(MainView::instance->getActivityPanel()->getButton(800));
}

TEST_F(OpeningEvents, OnlyAFreeRowOfTheRunningFlashSaleLightsItsDot) {
    // The third number of each cost is the price: row 1 costs 88 and row 2 is free, so row 2 alone
    // can light the dot.
    config::edit(config::ActSrvData).flashScale = {
        {.base = 601, .id = 1, .day = 1, .loss = {{1, 0, 88}}},
        {.base = 601, .id = 2, .day = 1, .loss = {{1, 0, 0}}},
    };
    list({term(601)});
    // The free row comes in claimed, and the paid one does not count, so the dot is hidden.
    receive(U30804{.id = 601, .now = 1, .his = {{.lib = 6010002}}});
    EXPECT_EQ(dots.back(), -601);  // 600 does not run, so 601 is asked
    // The second record of the same day names no claim, so the free row is open again and the dot
    // returns.
    receive(U30804{.id = 601, .now = 1});
    EXPECT_EQ(dots.back(), 601);
    EXPECT_EQ(model().getFSInfo(601).size(), 2);  // a later record of the day adds no row
    receive(U30806{.id = 601, .lib = 6010002});
    EXPECT_EQ(dots.back(), -601);
}

TEST_F(OpeningEvents, EventsThatShareAPageKeepTheirOwnRowsOfTheSameDay) {
    // A session that lasts from the first week into the second meets both events on their day 1.
    auto& tables = config::edit(config::ActSrvData);
    // Each pair of tables gives both events of a page one row on day 1. Row ids differ within a
    // pair, so the libs read below show which event a row came from.
    tables.advance = {{.base = 100, .id = 1, .day = 1, .type = 2001, .value = {3}},
                      {.base = 101, .id = 2, .day = 1, .type = 2001, .value = {3}}};
    tables.totalRecharge.clear();
    tables.totalRecharge[1] = {.base = 400, .id = 1, .day = 1, .value = {100}};
    tables.totalRecharge[2] = {.base = 401, .id = 2, .day = 1, .value = {100}};
    tables.flashScale = {{.base = 600, .id = 1, .day = 1, .loss = {{1, 0, 0}}},
                         {.base = 601, .id = 2, .day = 1, .loss = {{1, 0, 0}}}};
    // All six records share day 1, so rows kept by day alone would mix or overwrite each other.
    // The 100 reaches the amount that both recharge rows ask for.
    for (const uint32_t id : {100, 101, 400, 401, 600, 601}) {
        receive(U30804{.id = id, .now = 1, .list = {{.value = 100, .day = 1}}});
    }
    // Collects the full ids, such as 401 * 10000 + 2 = 4010002, and gives an empty list for a null
    // one.
    const auto libs = [](const std::vector<OpeningPageRow>* rows) {
        std::vector<int64_t> found;
        if (rows)
            for (const OpeningPageRow& row : *rows) found.push_back(row.realid);
        return found;
    };
    EXPECT_THAT(libs(model().getAdvanceActivityData(100)), ElementsAre(1000001));
    EXPECT_THAT(libs(model().getAdvanceActivityData(101)), ElementsAre(1010002));
    EXPECT_THAT(libs(model().getTotalRechargeData(400)), ElementsAre(4000001));
    EXPECT_THAT(libs(model().getTotalRechargeData(401)), ElementsAre(4010002));
    ASSERT_EQ(model().getFSInfo(601).size(), 1);
    EXPECT_EQ(model().getFSInfo(601).front().realid, 6010002);

    // A claim marks the row of its own event.
    receive(U30806{.id = 401, .lib = 4010002});
    EXPECT_THAT(statesOf(model().getTotalRechargeData(401)), ElementsAre(State::kClaimed));
    EXPECT_THAT(statesOf(model().getTotalRechargeData(400)), ElementsAre(State::kClaimable));
}

TEST_F(OpeningEvents, TheDailySpecialsDotShowsForBothWhileEitherHasBoughtNothing) {
    // 1300 has one pack taken and 1301 none; that is enough for the check to light the dots of
    // both.
    receive(U30804{.id = 1300, .now = 1, .his = {{.lib = 13000001}}});
    receive(U30804{.id = 1301, .now = 1});
    EXPECT_TRUE(model().checkDailyWelfareRedPoint());
    EXPECT_THAT(dots, ElementsAre(1300, 1301));
    // Now each of the two events has a claim of its own, and the status changes with this result.
    // The claim is kept under 1301, the event that it was sent for.
    receive(U30806{.id = 1301, .lib = 13010022});
    EXPECT_TRUE(model().getDailyWelfareStatus());
    EXPECT_TRUE(model().getMeiRiTehuiLibStatus(1301, 13010022));
}

}  // namespace
}  // namespace game
