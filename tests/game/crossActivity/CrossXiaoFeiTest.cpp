/*
 * Checks the cross-server spending ranking: first its rules as plain functions, then its window,
 * driven by hand-made server messages. Each window test announces the event with runEvent(), opens
 * the window and then delivers board pages, the own rank or the own spending, reading the texts
 * and the requests that follow. The board closes earlier than the event by the days sent along
 * with the reward tiers, so the countdown depends on both messages. A figure for the first place
 * takes a second exchange, keyed by that role's id.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_167.h"
#include "data/proto/proto_173.h"
#include "data/proto/proto_308.h"
#include "game/crossActivity/CrossXiaoFeiRules.h"
#include "game/crossActivity/CrossXiaoFeiTexts.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"
#include "util/tools/ToolTexts.h"

namespace game {
namespace {

using namespace CrossXiaoFeiTexts;
using testing::ElementsAre;

constexpr uint32_t kCrossXiaoFeiEvent = 101600;
constexpr int64_t kDay = 86400;

TEST(CrossXiaoFeiRules, ReadsTiersTheBoardsEndAndTheOwnSpending) {
    EXPECT_EQ(CrossXiaoFeiRules::rangeText({.sr = 1, .er = 1}), "1");
    EXPECT_EQ(CrossXiaoFeiRules::rangeText({.sr = 4, .er = 10}), "4-10");
    // The second argument is whole days taken off the event's end: day 10 less 1 is day 9, and 0
    // leaves the end as it is.
    EXPECT_EQ(CrossXiaoFeiRules::boardEnd(10 * kDay, 1), 9 * kDay);
    EXPECT_EQ(CrossXiaoFeiRules::boardEnd(10 * kDay, 0), 10 * kDay);
    // The open list's entry has no list: no spending yet.
    EXPECT_EQ(CrossXiaoFeiRules::ownSpending({.id = kCrossXiaoFeiEvent}), std::nullopt);
    // Only the first value is the player's spending; the 3 after it is ignored.
    EXPECT_EQ(CrossXiaoFeiRules::ownSpending({.id = kCrossXiaoFeiEvent, .list = {{.value = 880}, {.value = 3}}}), 880);
    const proto::RankRecord entry{
        .plat_list = {{.plat_type = 46, .plat_value = 1}, {.plat_type = 92, .plat_value = 103}}};
    // Values are found by their type and not by position, and a type that is absent reads as 0.
    EXPECT_EQ(CrossXiaoFeiRules::platValue(entry, 92), 103);
    EXPECT_EQ(CrossXiaoFeiRules::platValue(entry, 46), 1);
    EXPECT_EQ(CrossXiaoFeiRules::platValue({}, 92), 0);
}

class CrossXiaoFei : public support::InGame {
protected:
    /// The event, ending `endsIn` from now, with its look and its tiers, the board closing a day before its end.
    void runEvent(int64_t endsIn, bool withRewards = true) {
        // The event started an hour before this moment, so it is already running whatever the test
        // clock says. Both times are in seconds.
        const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
        OperateActivityCtrl::instance->onLoadAddActivityIsOpen(
            {.type = proto::P30801::kOperated,
             .list = {{.id = kCrossXiaoFeiEvent,
                       .start_time = now - 3600,
                       .end_time = static_cast<uint32_t>(now + endsIn)}}});
        receive(proto::U30891{
            .act_id = kCrossXiaoFeiEvent, .group = 5, .name = "跨服消费排行", .res_id = "xiaofei", .lang = 3601});
        // The tiers' message also carries showday, so leaving it out takes away the rewards and
        // the board's closing time together.
        if (withRewards) {
            receive(proto::U30859{.act_id = kCrossXiaoFeiEvent,
                                  .reword = {{.sr = 1, .er = 1, .gain = {{1, 1, 5000}, {4110101, 1, 20}}},
                                             {.sr = 4, .er = 10, .gain = {{1, 1, 1500}}}},
                                  .showday = 1});
        }
        // Drops what the set-up itself caused to be sent, so later checks see only the requests of
        // the window.
        peer().clearSent();
    }
    void openWindow() {
        OperateActivityCtrl::instance->openCrossCostView();
        settle();
    }
    static proto::RankRecord entry(uint16_t rank, std::string name, uint32_t spent) {
        // The id follows from the rank, so the entry of rank 1 is Int64{1, 9001}; tests rely on
        // this to match the first place with its figure.
        return {.rid = Int64{1, 9000u + rank},
                .name = std::move(name),
                .rank = rank,
                .val1 = spent,
                .plat_list = {{.plat_type = 92, .plat_value = 101}, {.plat_type = 46, .plat_value = 1}}};
    }
    // Delivers a whole board as page 1 of 1. The type tells which board it belongs to; this
    // window's is 14.
    void page(uint8_t type, std::vector<proto::RankRecord> rows) {
        receive(proto::U16701{.type = type, .page = 1, .tot_page = 1, .rank_list = std::move(rows)});
    }
};

TEST_F(CrossXiaoFei, AsksForTheBoardAndTheOwnPlaceAndShowsTheTiersAndTheTimeLeft) {
    runEvent(3 * kDay);
    openWindow();
    ASSERT_TRUE(isOpen("CrossXiaoFei"));
    // Opening the window sends two requests for board 14: its first page and the player's own
    // place.
    EXPECT_EQ(sent<proto::P16700>().type, 14);
    EXPECT_EQ(sent<proto::P16700>().page, 1);
    EXPECT_EQ(sent<proto::P16702>().type, 14);
    EXPECT_EQ(textOf("rewardList/0/rangeText"), "1");
    EXPECT_EQ(textOf("rewardList/1/rangeText"), "4-10");
    // The first tier has two rewards and the second one, and item slots beyond a tier's rewards
    // stay hidden.
    EXPECT_TRUE(isShown("rewardList/0/item_2"));
    EXPECT_FALSE(isShown("rewardList/0/item_3"));
    EXPECT_FALSE(isShown("rewardList/1/item_2"));
    // The board closes a day before the event ends: two days are left of it.
    EXPECT_THAT(textOf("timeText"), testing::StartsWith(config::lang.format(util::ToolTexts::kEventTimeLeft, "2")));
    EXPECT_THAT(textOf("timeText"), testing::HasSubstr(config::lang[213]));
}

TEST_F(CrossXiaoFei, TheCountdownEndsOnTheClosedBoardWhileTheEventStillRuns) {
    // With a day taken off, the board closes in 3 seconds, while the event goes on for another
    // day.
    runEvent(kDay + 3);
    openWindow();
    EXPECT_NE(textOf("timeText"), config::lang[kBoardClosed]);
    // Passes the closing moment with the window open, so the text must change without any new
    // message.
    advance(4);
    EXPECT_EQ(textOf("timeText"), config::lang[kBoardClosed]);
    closeOpenedWindows();

    // Here the board closed a minute before the window opens, so the closed text must stand from
    // the start and not only after a countdown.
    runEvent(kDay - 60);
    openWindow();
    EXPECT_EQ(textOf("timeText"), config::lang[kBoardClosed]);
}

TEST_F(CrossXiaoFei, TheBoardStopsAtTheFirstGapAndTheFirstPlaceStandsAsAFigure) {
    runEvent(3 * kDay);
    openWindow();
    // Rank 6 is missing: ranks 1 to 5 fill rows 0 to 4, and rank 7 gets no row.
    page(14, {entry(1, "青丘", 9000), entry(2, "白泽", 800), entry(3, "玄女", 700), entry(4, "应龙", 600),
              entry(5, "烛龙", 500), entry(7, "鲲鹏", 300)});
    EXPECT_FALSE(isShown("rankHolder"));
    EXPECT_EQ(textOf("firstName"), "青丘");
    // The first place's id from the page is used to ask for the looks of that role.
    EXPECT_EQ(sent<proto::P17300>().rid, (Int64{1, 9001}));
    EXPECT_EQ(textOf("rankList/0/infoText"), config::lang.format(kBoardRow, 1, "青丘", 9000));
    EXPECT_TRUE(findNode("rankList/4") != nullptr);
    EXPECT_EQ(findNode("rankList/5"), nullptr);
    // The placeholder goes once a first place is known, before its figure has arrived.
    EXPECT_FALSE(isShown("modelHolder"));
    // Only the answer for the first place makes the figure.
    receive(proto::U17302{.rid = (Int64{1, 9002}), .name = "白泽"});
    // Gives a figure time to appear, so that finding no child means the answer for the second
    // place was ignored.
    advance(1);
    EXPECT_EQ(find("CrossXiaoFei/modelNode").getChildrenCount(), 0u);
    receive(proto::U17302{.rid = (Int64{1, 9001}), .name = "青丘", .sex = 1, .show_arg = {{.key = 46, .value = 1}}});
    advance(1);
    EXPECT_GT(find("CrossXiaoFei/modelNode").getChildrenCount(), 0u);

    // A page of another board redraws from the held rows and asks for the first place again.
    peer().clearSent();
    // Type 2 is not this window's board, so its single entry must not replace the held first
    // place.
    page(2, {entry(1, "别人", 1)});
    EXPECT_EQ(textOf("firstName"), "青丘");
    EXPECT_TRUE(hasSent<proto::P17300>());
}

TEST_F(CrossXiaoFei, AnEmptyBoardHidesItsHolderAndShowsNoFirstPlace) {
    // No tiers are sent, and with them no closing day.
    runEvent(3 * kDay, false);
    openWindow();
    // Without tiers the window shows no countdown of its own.
    EXPECT_EQ(textOf("timeText"), config::lang[2052]);
    page(14, {});
    EXPECT_FALSE(isShown("rankHolder"));
    EXPECT_EQ(textOf("firstName"), "");
    EXPECT_TRUE(isShown("modelHolder"));
    // With no first place there is no role to ask about, so no request for looks may go out.
    EXPECT_FALSE(hasSent<proto::P17300>());
}

TEST_F(CrossXiaoFei, TheOwnLinesTellTheRankOrNoneAndTheSpendingOnceTheDataHasCome) {
    runEvent(3 * kDay);
    openWindow();
    // Rank 0 means not on the board and is shown as such, not as a number.
    receive(proto::U16703{.rank = 0});
    EXPECT_EQ(textOf("rankText"), "我的排名：未上榜");
    // The open list's entry holds no spending: the line waits for the event's data.
    EXPECT_EQ(textOf("costText"), "");
    // Hands over the event's data with a list, unlike the entry from runEvent(); its first value
    // becomes the spending shown.
    OperateActivityCtrl::instance->onLoadActivityInfo({.id = kCrossXiaoFeiEvent, .list = {{.value = 1234}}});
    // Sent after the data, so both own lines are read with the rank and the spending known.
    receive(proto::U16703{.rank = 12});
    EXPECT_EQ(textOf("rankText"), config::lang.format(kOwnRank, 12));
    EXPECT_EQ(textOf("costText"), config::lang.format(kOwnSpending, 1234));
}

}  // namespace
}  // namespace game
