/*
 * Plays the feast scene as a client would see it: server messages come in through receive, buttons
 * are tapped, and the checks read widgets, sent requests and captured notices. The tests share one
 * fixture, which enters the game, records special notices and builds the feast's end time and
 * table reports. Most of what is checked hangs on arrival at the feast map, which opens the panel
 * and hides parts of the HUD, so goTo comes before the taps. Messages may come before or after
 * that arrival, and a few tests call the controller directly where no button is involved.
 */
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/FeastData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_317.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonTexts.h"
#include "game/crossFeast/CrossFeastCtrl.h"
#include "game/crossFeast/CrossFeastTexts.h"
#include "game/effect/Effect.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/Children.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr int kFieldMap = 1001;
constexpr int kFeastMap = 2600;
constexpr int kTable = 37510;
constexpr std::string_view kPanel = "CrossFeastSceneUI";
constexpr std::string_view kChoice = "CrossFeastSelectUI";
constexpr std::string_view kPrompt = "CrossFeastSuccessUI";
constexpr std::string_view kInfo = "CrossFeastInfoUI";
// Must differ from kRoleId, since tables with this host stand for somebody else's feast.
constexpr Int64 kOtherHost{7, 7};

class CrossFeast : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Keeps special notices alone, so a test can demand an exact list of what the player was
        // told without other channels getting in. Listening starts after the base set-up, so
        // notices from entering the game are not in the list.
        _scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL, [this](const ChannelNotice& notice) {
            if (notice.show_style == NoticeChannel::SPECIAL_NOTICE) _notices.push_back(notice.contens);
        });
    }

    static int64_t now() { return sys::Time::instance->getServerTime(); }
    void goTo(int mapId) {
        changeScene(mapId);
        settle();
    }
    // Finds the activity by its type, so no row id is fixed here. The end is counted from the
    // server clock at the call, so time that passes before the panel is read comes off the count.
    // A failed ASSERT_NE leaves this helper but not the test that called it.
    void runFeast(int64_t secondsLeft) {
        const auto row = std::ranges::find(config::ActiveHallData.DATA1, config::ACTIVITY::ACT_TYPE_CROSS_FEAST,
                                           &config::ActivityRow::type);
        ASSERT_NE(row, config::ActiveHallData.DATA1.end());
        receive(proto::U16800{{.act_id = proto::fit(row->id),
                               .act_status = config::ACTIVITY::ACT_STATUS_ACTIVE,
                               .end_ts = proto::fit(now() + secondsLeft)}});
    }
    static CrossFeastCtrl& feast() { return *CrossFeastCtrl::instance; }
    // Reports one table, placed dx pixels to the right of where the role stands at the moment of
    // the call, or to the left when dx is negative. An eaten of 0 means that the table is laid and
    // can still be eaten from.
    static proto::U31709 table(Int64 id, Int64 host, uint8_t eaten = 0, float dx = 300) {
        const engine::Vec2 at = role().getPixelPos() + engine::Vec2{dx, 0};
        return {.mon_id = id, .is_eat = eaten, .rid = host, .x = proto::fit(at.x), .y = proto::fit(at.y)};
    }

    sys::Scope _scope;
    std::vector<std::string> _notices;
};

// Checks both directions: arrival hides the parts listed first and leaves the others alone, and a
// field map must show the hidden ones again, or the player would go on without a task list.
TEST_F(CrossFeast, TheSceneHidesTheHudPartsItHasNoUseForAndAFieldMapBringsThemBack) {
    goTo(kFeastMap);
    ASSERT_TRUE(isOpen(kPanel));
    for (const char* part :
         {"ActivityPanelNode", "NewPanelNode", "BasicPanelNode", "TaskPanelNode", "GuideTaskPanelNode"})
        EXPECT_FALSE(isShown(part)) << part;
    for (const char* part : {"RolePanelNode", "MapPanelNode", "SkillPanelNode", "RockerNode"})
        EXPECT_TRUE(isShown(part)) << part;
    EXPECT_EQ(textOf("actTimeText"), "99:99:99") << "no feast runs";
    EXPECT_EQ(textOf("fbNameText"), config::lang[CrossFeastTexts::kTitle]);

    goTo(kFieldMap);
    EXPECT_FALSE(isOpen(kPanel));
    EXPECT_TRUE(isShown("TaskPanelNode"));
    EXPECT_TRUE(isShown("ActivityPanelNode"));
}

// The feast is announced before the map is entered, so the panel has to pick up an end time that
// was already known when it opened.
TEST_F(CrossFeast, ThePanelCountsTheFeastDownAndStopsOnItsLastSecond) {
    runFeast(60);
    goTo(kFeastMap);
    // Arriving and settling use up some game time, so up to two of the 60 seconds may be gone by
    // the first reading.
    EXPECT_THAT(textOf("actTimeText"), testing::AnyOf(util::Tools::formatTime2(60), util::Tools::formatTime2(59),
                                                      util::Tools::formatTime2(58)));
    // With 65 seconds more the end is well past, yet the text must rest at one second and not run
    // on to zero or below.
    advance(65);
    EXPECT_EQ(textOf("actTimeText"), util::Tools::formatTime2(1));
}

// Three messages carry totals, and two carry what is left today: 31705 the eats and 31703 the
// gathers. The used-up line and the number line take turns, so each check of one says something
// about the other.
TEST_F(CrossFeast, TheCountersDrawAndANoughtShowsItsUsedUpLine) {
    goTo(kFeastMap);
    receive(proto::U31701{.exp = 123456});
    receive(proto::U31702{.count = 17});
    receive(proto::U31704{.count = 3});
    EXPECT_EQ(textOf("todayExp"), "123456");
    EXPECT_EQ(textOf("gatherTotalNum"), "17");
    EXPECT_EQ(textOf("feastTotalNum"), "3");
    // A count that has not arrived looks the same as a count of 0, which the last step below sends
    // explicitly.
    EXPECT_TRUE(isShown("feastFullText")) << "no eats told yet";
    EXPECT_TRUE(isShown("gatherFullText"));

    receive(proto::U31705{.count = 4});
    receive(proto::U31703{.count = 39});
    EXPECT_FALSE(isShown("feastFullText"));
    EXPECT_EQ(textOf("todayFeastNum"), "4");
    EXPECT_EQ(textOf("todayGatherNum"), "39");
    shot("counters");

    receive(proto::U31705{.count = 0});
    EXPECT_TRUE(isShown("feastFullText"));
    EXPECT_FALSE(isShown("feastText"));
    EXPECT_EQ(textOf("feastFullText"), config::lang[CrossFeastTexts::kEatenFull]);
}

// Each case goes through the whole choice window again. The cases are arranged so that the order
// of the checks shows: money first, then the holds left, then the question.
TEST_F(CrossFeast, HoldingAFeastTellsALackOfMoneyBeforeAUsedUpAllowanceAndAsksFirst) {
    goTo(kFeastMap);
    struct Case {
        int card;  // from 0
        int64_t gold, boundGold;
        uint16_t holdsLeft;
        std::string told;  // a notice, or else the question
    };
    // The third card costs 499 gold. With 400 gold and no holds both checks would fail, and the
    // money notice must win; with 1000 gold the money suffices and the holds stop it. The second
    // card costs 149 bound gold, so 200 is enough to reach the question.
    const Case cases[] = {
        {2, 400, 0, 0, config::lang[CommonTexts::kGoldShort]},
        {2, 1000, 0, 0, config::lang[CrossFeastTexts::kNoHoldsLeft]},
        {0, 0, 10, 1, config::lang[CommonTexts::kBoundGoldShort]},
        {2, 1000, 0, 1, "是否花费499元宝举办豪华酒席?"},
        {1, 0, 200, 1, "是否花费149绑定元宝举办精致酒席?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        _notices.clear();
        setAttrs({{"assets_gold", c.gold}, {"assets_gold_bind", c.boundGold}});
        receive(proto::U31706{.count = c.holdsLeft});
        tap("Button_3_0");
        ASSERT_TRUE(isOpen(kChoice));
        EXPECT_EQ(textOf("feastCount"), config::lang.format(CrossFeastTexts::kHoldsLeft, c.holdsLeft));
        // The first card is already picked when the window opens, so card 0 needs no tap.
        if (c.card > 0) tap(fmt::format("feastList/{}", c.card));
        // Forgets requests from earlier cases, or the check after the cancel would find an old
        // P31707.
        peer().clearSent();
        tap("button_1_0");
        // No question means that the hold was refused. The notice must then be the single one
        // told, and the choice window is still open, so it is closed by hand for the next case.
        if (!isOpen("PopMsgUI")) {
            EXPECT_THAT(_notices, testing::ElementsAre(c.told));
            tap("CrossFeastSelectUI/btnClose");
            continue;
        }
        EXPECT_THAT(textOf("PopMsgUI"), HasSubstr(c.told));
        // Cancelling sends nothing and leaves the choice open with its card still picked, which is
        // why the same button can be tapped again straight away.
        tap("PopMsgUI/cancelBtn");
        EXPECT_FALSE(hasSent<proto::P31707>());
        tap("button_1_0");
        tap("PopMsgUI/sureBtn");
        // The request carries the type from the chosen row of the table, not the position of the
        // card.
        EXPECT_EQ(sent<proto::P31707>().type, config::FeastData.DATA3[static_cast<size_t>(c.card)].type);
        EXPECT_FALSE(isOpen(kChoice));
    }
}

// Covers a price that is neither gold nor bound gold. Both purses are set to 0, so a currency
// check would refuse the hold with a notice and the question would not open.
TEST_F(CrossFeast, ACostInAnythingButGoldShowsNoIconAndAsksWithAnEmptyLine) {
    // Changes the first row before the window is opened, so the card is drawn from the new price.
    config::edit(config::FeastData).DATA3[0].desk_loss = {{.base_id = 4000301, .bind = 1, .num = 3}};
    goTo(kFeastMap);
    receive(proto::U31706{.count = 1});
    setAttrs({{"assets_gold", 0}, {"assets_gold_bind", 0}});
    tap("Button_3_0");
    EXPECT_FALSE(isShown("feastList/0/lossIcon"));
    tap("button_1_0");
    ASSERT_TRUE(isOpen("PopMsgUI")) << "no currency is checked";
    tap("PopMsgUI/sureBtn");
    EXPECT_EQ(sent<proto::P31707>().type, 1);
}

// The picked grade belongs to one opening of the window: choosing the third and closing must not
// carry over to the next time.
TEST_F(CrossFeast, TheChoiceOpensOnTheFirstGradeAndGoesWithThePanel) {
    goTo(kFeastMap);
    tap("Button_3_0");
    EXPECT_TRUE(isShown("feastList/0/select_img"));
    EXPECT_FALSE(isShown("feastList/2/select_img"));
    EXPECT_THAT(textOf("feastList/2"), HasSubstr(config::lang.format(CrossFeastTexts::kHoldCost, 499)));
    EXPECT_TRUE(isShown("feastList/2/lossIcon"));
    // This grade gives three rewards, so the fourth slot has to be hidden and not left as an empty
    // frame.
    EXPECT_FALSE(isShown("feastList/2/item_4")) << "three rewards";
    shot("choice");
    tap("feastList/2");
    EXPECT_TRUE(isShown("feastList/2/select_img"));
    tap("CrossFeastSelectUI/btnClose");
    tap("Button_3_0");
    EXPECT_TRUE(isShown("feastList/0/select_img")) << "the first grade again";

    tap("CrossFeastSelectUI/btnClose");
    tap("Button_3");
    ASSERT_TRUE(isOpen(kInfo));
    for (int row = 1; row <= 4; ++row) EXPECT_TRUE(isShown(fmt::format("item_{}_5", row))) << row;
    shot("info");
    // The info window is left open on purpose, so that leaving the map has to close it together
    // with the panel.
    goTo(kFieldMap);
    EXPECT_FALSE(isOpen(kInfo) || isOpen(kPanel));
}

// Cancel must change nothing. Agreeing sends the request and closes the panel at once, with no
// reply received and no map change in between.
TEST_F(CrossFeast, LeavingAsksAndThenAsksTheServer) {
    goTo(kFeastMap);
    tap("Button_1");
    EXPECT_THAT(textOf("PopMsgUI"), HasSubstr(config::lang[CommonTexts::kLeaveDungeon]));
    tap("PopMsgUI/cancelBtn");
    EXPECT_FALSE(hasSent<proto::P13014>());
    EXPECT_TRUE(isOpen(kPanel));
    tap("Button_1");
    tap("PopMsgUI/sureBtn");
    EXPECT_TRUE(hasSent<proto::P13014>());
    EXPECT_FALSE(isOpen(kPanel));
}

// An unknown table counts as eaten, so nothing is offered on the strength of a missing report.
// Lists from 31708 add to the known tables, while 31709 reports a single table and overrides what
// was known, here turning the first from laid to eaten.
TEST_F(CrossFeast, ATableCountsAsEatenUntilReportedLaidAndListsMergeIntoWhatIsKnown) {
    const Int64 first{9, 1}, second{9, 2};
    EXPECT_TRUE(feast().checkTableStatus(first)) << "never reported";
    receive(proto::U31708{.list = {{.mon_id = first, .is_eat = 0, .rid = kOtherHost}}});
    EXPECT_FALSE(feast().checkTableStatus(first));
    receive(proto::U31708{.list = {{.mon_id = second, .is_eat = 1, .rid = kOtherHost}}});
    EXPECT_FALSE(feast().checkTableStatus(first)) << "a list that leaves it out keeps it";
    EXPECT_TRUE(feast().checkTableStatus(second));
    receive(table(first, kOtherHost, 1));
    EXPECT_TRUE(feast().checkTableStatus(first));
}

TEST_F(CrossFeast, AGatherableTableWearsTheMarkOfItsStateWhileEatsAreLeft) {
    goTo(kFeastMap);
    proto::MonsterInfo laid = monsterInfo(kTable);
    LivethingObj& figure = addMonster(laid);
    // Lets 1.1 seconds pass before looking, so each reading comes after the latest message has had
    // time to act. Returns the id of whichever of the two marks hangs on the figure, or 0 when it
    // wears neither.
    const auto mark = [&] {
        advance(1.1);
        const std::vector<Effect*> titles = support::childrenOf<Effect>(figure.getLayer());
        for (const Effect* title : titles) {
            if (title->getEffId() == 112005 || title->getEffId() == 112006) return title->getEffId();
        }
        return 0;
    };
    EXPECT_EQ(mark(), 0) << "no eats told";
    receive(proto::U31705{.count = 2});
    EXPECT_EQ(mark(), 112005) << "not reported: nothing to eat";
    receive(table(laid.id, kOtherHost));
    EXPECT_EQ(mark(), 112006);
    // The table is still laid, so the mark goes purely because the eats have run out.
    receive(proto::U31705{.count = 0});
    EXPECT_EQ(mark(), 0);
}

TEST_F(CrossFeast, OnlyThePlayersOwnUneatenTableOffersToGoAndEat) {
    goTo(kFeastMap);
    // Each of these two reports fails one condition: the first table is laid but is another's, the
    // second is the player's own but already eaten.
    receive(table({9, 1}, kOtherHost));
    receive(table({9, 2}, kRoleId, 1));
    EXPECT_FALSE(isOpen(kPrompt));

    receive(table({9, 3}, kRoleId));
    ASSERT_TRUE(isOpen(kPrompt)) << "before any feast of this run was asked for";
    EXPECT_EQ(textOf("desc"), config::lang.format(CrossFeastTexts::kHeldTable, config::lang[CrossFeastTexts::kTitle]));
    tap("Button_1");
    EXPECT_FALSE(isOpen(kPrompt));

    // Asking for type 2 makes the controller remember the grade, so the prompt names that grade in
    // place of the general title used above.
    feast().openFeast(2);
    receive(table({9, 4}, kRoleId));
    EXPECT_EQ(textOf("desc"), config::lang.format(CrossFeastTexts::kHeldTable, "精致酒席"));
    // A second own table, to the west, arrives while the prompt is up. The two lie on opposite
    // sides, so the direction of the walk tells which one was kept.
    receive(table({9, 5}, kRoleId, 0, -300));
    shot("prompt");
    const float startX = role().getPixelPos().x;
    tap("Button_1_0");
    EXPECT_FALSE(isOpen(kPrompt));
    EXPECT_TRUE(OperateCtl::instance->isFindingWay()) << "it walks to the table";
    advance(1);
    EXPECT_GT(role().getPixelPos().x, startX) << "to the first table, east, which the open prompt kept";
}

TEST_F(CrossFeast, TheEntryAsksToEnterAndASecondArrivalKeepsThePanel) {
    // Asking to enter just sends the request; the arrival itself is played by goTo.
    feast().enterMap();
    EXPECT_TRUE(hasSent<proto::P31700>());
    goTo(kFeastMap);
    goTo(kFeastMap);
    EXPECT_TRUE(isOpen(kPanel)) << "a second arrival leaves the open panel";
    EXPECT_FALSE(isShown("TaskPanelNode"));
}

}  // namespace
}  // namespace game
