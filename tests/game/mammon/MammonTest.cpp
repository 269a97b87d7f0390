/*
 * Tests one event from its entry page to its result screen, partly in the running game and partly
 * on the plain rules. In the game, run tells the client that the event is on, enter brings the
 * role into its map with the panel open, and server messages then drive the panel's boss and boys
 * sections, task lines and clocks. Message times are absolute server seconds, so they are built
 * from now() plus an offset. The last two tests call the mammon functions directly, without a
 * game: shareText writes shares, while chooseSection and isOver settle which section is due.
 */
#include "data/cfg/ActivityConst.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MammonData.h"
#include "data/cfg/StrongerData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_303.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/SettlementCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/jump/JumpManager.h"
#include "game/mammon/MammonCtrl.h"
#include "game/mammon/MammonRules.h"
#include "game/mammon/MammonTexts.h"
#include "game/operate/OperateCtl.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/RichTextEx.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using namespace proto;
using testing::ElementsAre;

constexpr int kEventMap = 1800;
constexpr int kFieldMap = 1001;
constexpr int kDungeonMap = 1101;
constexpr int kEventId = 2;  // of type 8
constexpr std::string_view kPanel = "MammonSceneUI";
constexpr std::string_view kRanking = "MammonHurtUI";

class Mammon : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        setAttr("role_lev", 120);
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        // Some listeners refer to locals of the test body, which are gone by now, so they must end
        // before the teardown below can fire an event.
        scope.end();
        InGame::TearDown();
    }

    static int64_t now() { return sys::Time::instance->getServerTime(); }
    // Sends the activity record alone; the map and the panel stay as they are until goTo. The end
    // is absolute, so run(600) ends 600 seconds from now.
    void run(int64_t secondsLeft) {
        receive(U16800{{.act_id = kEventId,
                        .act_status = config::ACTIVITY::ACT_STATUS_ACTIVE,
                        .end_ts = static_cast<int32_t>(now() + secondsLeft)}});
    }
    void goTo(int map) {
        changeScene(map);
        settle();
    }
    /// In the event's map with the panel open and nothing sent yet.
    void enter(int64_t secondsLeft = 1200) {
        // The record comes before the map so that the panel opens with an end time; without it the
        // clock reads --:--.
        run(secondsLeft);
        goTo(kEventMap);
        ASSERT_TRUE(isOpen(kPanel));
        // Landing starts automatic battle and opening the panel sends a request. Both are cleared,
        // so that later walking and hasSent checks see just what the test itself causes.
        OperateCtl::instance->stopHang();
        peer().clearSent();
    }
    std::string panel(std::string_view name) const { return fmt::format("{}/{}", kPanel, name); }
    float barOf(std::string_view name) { return find<engine::LoadingBar>(panel(name)).getPercent(); }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(Mammon, TheEntryPageLetsInOnlyWhileTheEventRunsAndClosesTheContainer) {
    CommonCtrl::instance->openContainer("Mammon");
    settle();
    ASSERT_TRUE(isOpen("MammonUI"));
    EXPECT_EQ(textOf("MammonUI/title_txt"), config::lang[MammonTexts::kEventName]);
    EXPECT_TRUE(isShown("MammonUI/itemReward1"));
    EXPECT_FALSE(isShown("MammonUI/itemReward2")) << "one reward in the table";
    shot("entry");

    // No record has arrived yet, so the page refuses with a notice and stays open; after run the
    // same button sends the enter request and the page closes.
    tap("MammonUI/Button_4");
    EXPECT_FALSE(hasSent<P30301>());
    EXPECT_THAT(notices, ElementsAre(config::lang[CommonTexts::kActivityNotRunning]));
    EXPECT_TRUE(isOpen("MammonUI"));

    run(600);
    tap("MammonUI/Button_4");
    EXPECT_EQ(sent<P30301>().type, P30301::kEnter);
    settle();
    EXPECT_FALSE(isOpen("MammonUI"));
}

TEST_F(Mammon, TheEntryPageAnnouncesItsJumpAndTheBecomeStrongerRowLeadsToIt) {
    std::vector<OpenedView> jumps;
    scope.listen(MainEvent::OPEN_VIEW, [&](const OpenedView& jump) { jumps.push_back(jump); });
    const auto row = std::ranges::find(config::StrongerData.DATA1, "财神到", &config::StrongerRow::name);
    ASSERT_NE(row, config::StrongerData.DATA1.end());
    sys::JumpManager::jumpToView(row->deply);
    settle();
    EXPECT_TRUE(isOpen("MammonUI"));
    ASSERT_FALSE(jumps.empty());
    EXPECT_EQ(jumps.back().kind, 1);
    EXPECT_EQ(jumps.back().id, Value(row->deply.id));
}

TEST_F(Mammon, TheEventsMapHidesTheHudOpensThePanelAndFightsAndAFieldMapGivesAllBack) {
    run(1200);
    goTo(kEventMap);
    ASSERT_TRUE(isOpen(kPanel));
    for (const char* part :
         {"MapPanelNode", "activityNode", "NewPanelNode", "TaskPanelNode", "SitPanelNode", "GuideTaskPanelNode"})
        EXPECT_FALSE(isShown(part)) << part;
    EXPECT_TRUE(isShown("SkillPanelNode"));
    EXPECT_TRUE(isShown("RolePanelNode"));
    EXPECT_TRUE(hasSent<P30313>()) << "the panel asks for the copper as it opens";
    EXPECT_TRUE(OperateCtl::instance->isHang()) << "automatic battle starts on landing";
    EXPECT_EQ(textOf(panel("name_txt")), config::lang[MammonTexts::kNoTopGainer]);

    // A dungeon straight from the event closes the panel and leaves the main screen to the dungeon until a field map.
    goTo(kDungeonMap);
    EXPECT_FALSE(isOpen(kPanel));
    goTo(kFieldMap);
    EXPECT_FALSE(isOpen(kPanel));
    EXPECT_TRUE(isShown("TaskPanelNode"));
}

TEST_F(Mammon, TheBossSectionFollowsHisHealthAndHisEnd) {
    enter();
    // blood counts hundredths of a percent: 4567 fills the bar to 45.67.
    receive(U30308{.blood = 4567, .time = 0});
    EXPECT_TRUE(isShown(panel("boss_mc")));
    EXPECT_FALSE(isShown(panel("monster_mc")));
    EXPECT_FLOAT_EQ(barOf("boss_bar"), 45.67f);
    EXPECT_EQ(textOf(panel("boss_percent_txt")), "45.67%");
    EXPECT_TRUE(isShown(panel("hurt_btn")));
    EXPECT_TRUE(find<engine::Button>(panel("findboss_btn")).isEnabled());
    shot("boss");

    receive(U30307{.num = 0});
    receive(U30308{.blood = 0, .time = 0});
    receive(U30307{.num = 0});
    // chooseSection answers Boys for a boss gone for good with a count of zero, yet the panel
    // stays on the boss, so the final state is settled apart from that choice.
    EXPECT_TRUE(isShown(panel("boss_mc")));
    EXPECT_EQ(textOf(panel("boss_percent_txt")), "0%");
    EXPECT_EQ(textOf(panel("boss_left_time_desc_txt")), config::lang[MammonTexts::kBossGone]);
    EXPECT_FALSE(isShown(panel("hurt_btn")));
    EXPECT_FALSE(isShown(panel("boss_go_txt")));
    EXPECT_FALSE(find<engine::Button>(panel("findboss_btn")).isEnabled());
    EXPECT_TRUE(isShown(panel("kill_finish_img")));
}

TEST_F(Mammon, TheKilledStampWaitsOutTheEventsFirstMinute) {
    // 1790 seconds left lies inside the event's first minute, 1200 well past it.
    for (const auto& [secondsLeft, stamped] : {std::pair{1790, false}, std::pair{1200, true}}) {
        enter(secondsLeft);
        receive(U30308{.blood = 0, .time = static_cast<uint32_t>(now() + 90)});
        EXPECT_TRUE(isShown(panel("boss_mc"))) << "no boys are left to show";
        EXPECT_TRUE(isShown(panel("boss_left_time_txt")));
        EXPECT_EQ(textOf(panel("boss_left_time_txt")), "01:30");
        EXPECT_EQ(isShown(panel("kill_finish_img")), stamped) << secondsLeft;
        goTo(kFieldMap);
    }
}

TEST_F(Mammon, TheBoysComingIsCountedAndOnlyItsEndLetsTheChoiceRun) {
    enter();
    receive(U30305{.time = static_cast<uint32_t>(now() + 3)});
    EXPECT_TRUE(isShown(panel("monster_mc")));
    EXPECT_FALSE(isShown(panel("goto_btn")));
    EXPECT_EQ(textOf(panel("monster_count_down_txt")), config::lang.format(MammonTexts::kBoysComeIn, 3));
    shot("boysComing");
    // Sent during the three-second count: the section stays until the count ends, and only then
    // does a boss with 8000 left, so still alive, bring up his own.
    receive(U30308{.blood = 8000, .time = 0});
    EXPECT_TRUE(isShown(panel("monster_mc"))) << "the choice waits for the count";
    advance(3.1);
    EXPECT_TRUE(isShown(panel("boss_mc"))) << "the boss lives";
    EXPECT_TRUE(find<engine::Node>(panel("goto_btn")).isVisible()) << "ready for the boys' section";
    EXPECT_EQ(MammonCtrl::instance->getModel().getMonsterRefreshInfo(), std::nullopt);
}

TEST_F(Mammon, AskingForABoyRestsFiveSecondsAndAnyAnswerIsWalkedTo) {
    enter();
    // The boss is down and the boys come, as the server tells it.
    receive(U30308{.blood = 0, .time = static_cast<uint32_t>(now() + 300)});
    // With the boss returning in 300 seconds and four boys left, the end of the two-second count
    // chooses the boys' section, where goto_btn can be tapped.
    receive(U30305{.time = static_cast<uint32_t>(now() + 2)});
    receive(U30307{.num = 4});
    advance(2.1);
    ASSERT_TRUE(isShown(panel("monster_mc")));
    receive(U30306{.time = static_cast<uint32_t>(now() + 60)});
    EXPECT_EQ(textOf(panel("left_monster_txt")), "4");
    shot("boys");
    tap(panel("goto_btn"));
    // The second tap falls within the five-second rest: it gives a notice and no request, so the
    // count stays at one.
    tap(panel("goto_btn"));
    EXPECT_EQ(countSent<P30311>(), 1);
    EXPECT_THAT(notices, ElementsAre(config::lang[MammonTexts::kStillSearching]));
    advance(5);
    tap(panel("goto_btn"));
    EXPECT_EQ(countSent<P30311>(), 2);

    receive(U30312{.x = 60000, .y = 60000});
    EXPECT_FALSE(OperateCtl::instance->isFindingWay()) << "a place off the map is no walk";
    receive(U30312{.x = 1622, .y = 1099});
    EXPECT_TRUE(OperateCtl::instance->isFindingWay()) << "asked for or not";
}

TEST_F(Mammon, TheRankingWindowShowsTheThreeLargestSharesAsItOpens) {
    enter();
    // Lines follow rank and not the order in the message: 甲 comes first but has rank 2. Values are
    // hundredths of a percent, so 5000 reads 50%, and a place with no entry is left empty.
    receive(U30303{.hurt = {{.name = "甲", .value = 1234, .rank = 2}, {.name = "乙", .value = 5000, .rank = 1}}});
    ASSERT_TRUE(isOpen(kRanking));
    EXPECT_EQ(textOf("name_txt_1"), "乙");
    EXPECT_EQ(textOf("hurt_txt_1"), config::lang.format(MammonTexts::kShare, "50%"));
    EXPECT_EQ(textOf("hurt_txt_2"), config::lang.format(MammonTexts::kShare, "12.34%"));
    EXPECT_EQ(textOf("name_txt_3"), "");
    shot("ranking");
    receive(U30303{.hurt = {{.name = "丙", .value = 9000, .rank = 1}}});
    EXPECT_EQ(textOf("name_txt_1"), "乙") << "an open window is not redrawn";
    tap("MammonHurtUI/Button_1");
    EXPECT_FALSE(isOpen(kRanking));
}

TEST_F(Mammon, KillTasksCountFromTheirReportsAndAFinishedOneSaysSo) {
    enter();
    // Just task 3 is reported. Task 1 still reads 0 of 200, so a line without a report counts as
    // zero, while 200 is enough to finish the third.
    receive(U30310{.id = 3, .num = 200});
    const config::MammonTask& first = config::MammonData.task.at(0);
    EXPECT_THAT(textOf(panel("task_txt_1")), testing::HasSubstr("(0/200)")) << first.mon_id;
    EXPECT_THAT(textOf(panel("task_txt_3")), testing::HasSubstr("已完成"));
    shot("tasks");
}

TEST_F(Mammon, TheTitleClockCountsToTheActivitysEndAndWithoutItsRecordKeepsItsText) {
    goTo(kEventMap);
    ASSERT_TRUE(isOpen(kPanel));
    EXPECT_EQ(textOf(panel("title_time_txt")), "--:--");
    advance(2);
    EXPECT_EQ(textOf(panel("title_time_txt")), "--:--");
    goTo(kFieldMap);

    const int64_t end = now() + 125;
    enter(125);
    // A tick falls anywhere in the server's second.
    const auto shownNow = [&] {
        // The label may have been written up to a second ago, so with 122 seconds left the texts
        // of 122 and of 123 both pass. It is a lambda because now() must be read afresh after each
        // wait.
        return testing::AnyOf(util::Tools::formatTime2(end - now()), util::Tools::formatTime2(end - now() + 1));
    };
    EXPECT_THAT(textOf(panel("title_time_txt")), shownNow());
    advance(3);
    EXPECT_THAT(textOf(panel("title_time_txt")), shownNow());
}

TEST_F(Mammon, TheExitAsksThenLeavesByTheEventsOwnRequestAndTheTabsFoldThePanel) {
    enter();
    tap(panel("exit_btn"));
    tap("cancelBtn");
    EXPECT_FALSE(hasSent<P30301>());
    EXPECT_TRUE(isOpen(kPanel));

    tap(panel("hide_btn"));
    advance(0.5);
    EXPECT_FALSE(isShown(panel("left_mc")));
    EXPECT_TRUE(isShown(panel("show_btn")));
    tap(panel("show_btn"));
    advance(0.5);
    EXPECT_TRUE(isShown(panel("left_mc")));
    EXPECT_FALSE(isShown(panel("show_btn")));

    tap(panel("exit_btn"));
    tap("sureBtn");
    EXPECT_EQ(sent<P30301>().type, P30301::kLeave);
    EXPECT_FALSE(hasSent<P13014>()) << "not the activity scene's way out";
    settle();
    EXPECT_FALSE(isOpen(kPanel));
}

TEST_F(Mammon, TheBoysGoingEndsOnTheBossAndOnHisFinalStateWhenNoneIsLeft) {
    enter();
    receive(U30308{.blood = 0, .time = 0});
    receive(U30307{.num = 2});
    receive(U30306{.time = static_cast<uint32_t>(now() + 2)});
    EXPECT_TRUE(isShown(panel("left_time_txt")));
    // The count drops to zero before the boys' clock runs out; at its end nobody is left, so the
    // panel falls to the boss's final state.
    receive(U30307{.num = 0});
    advance(2.1);
    EXPECT_EQ(textOf(panel("left_time_txt")), "00:00:00");
    EXPECT_TRUE(isShown(panel("boss_mc")));
    EXPECT_FALSE(isShown(panel("monster_mc")));
    EXPECT_EQ(textOf(panel("boss_left_time_desc_txt")), config::lang[MammonTexts::kBossGone]);
}

TEST_F(Mammon, TheBossesHeadHisLinkAndTheTaskLinksWalkThereToFight) {
    enter();
    receive(U30308{.blood = 5000, .time = 0});
    receive(U30310{.id = 1, .num = 3});
    // Taps a link inside a rich text: the holder must have that text as its single child, and the
    // link's place is found by url and turned into world coordinates. ASSERT returns early, so the
    // lambda must return void.
    const auto tapLink = [this](std::string_view holder, std::string_view url) {
        const auto& place = find<engine::Node>(panel(holder));
        ASSERT_EQ(place.getChildrenCount(), 1u);
        auto* link = dynamic_cast<const util::RichTextEx*>(place.getChildren().front().get());
        ASSERT_NE(link, nullptr);
        support::tapAt(link->convertToWorldSpace(link->findLink(url).value()));
    };
    for (const std::function<void()>& go : std::vector<std::function<void()>>{
             [&] { tap(panel("boss_head_container")); },
             [&] { tap(panel("findboss_btn")); },
             [&] { tapLink("boss_go_txt", "boss"); },
             [&] { tapLink("task_txt_2", "2"); },
         }) {
        // Each way starts from a standstill; a walk left over from the one before would make the
        // check pass by itself.
        OperateCtl::instance->clearOperate();
        go();
        EXPECT_TRUE(OperateCtl::instance->isFindingWay());
    }
}

TEST_F(Mammon, TheEventsEndGoesToItsResultScreenAsItCame) {
    std::vector<SettlementRecord> opened;
    scope.listen(SettlementEvent::OPEN_SETTLEMENT_VIEW,
                 [&](const SettlementRecord& record) { opened.push_back(record); });
    receive(U30309{.hurt = {{.id = 20, .bind = 1, .num = 5000}}});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].viewType, SettlementType::mammon);
    // any_cast throws unless others holds exactly a U30309, so the message must be passed on whole
    // and unconverted.
    EXPECT_EQ(std::any_cast<U30309>(opened[0].others).hurt.at(0).num, 5000u);
}

TEST(MammonRules, SharesAreWrittenInTheirShortestForm) {
    // Trailing zeros go, and the point with them: 1230 gives 12.3% and 5000 gives 50%, while 5
    // keeps its leading zeros as 0.05%.
    for (const auto& [hundredths, text] : {std::pair{5000, "50%"}, std::pair{4567, "45.67%"}, std::pair{1230, "12.3%"},
                                           std::pair{5, "0.05%"}, std::pair{0, "0%"}, std::pair{10000, "100%"}})
        EXPECT_EQ(mammon::shareText(hundredths), text) << hundredths;
}

TEST(MammonRules, TheChoiceBetweenTheBossAndTheBoys) {
    using mammon::Section;
    const U30308 alive{.blood = 10, .time = 0};
    const U30308 returning{.blood = 0, .time = 200};
    const U30308 gone{.blood = 0, .time = 0};
    struct Case {
        mammon::SceneState state;
        std::optional<Section> shown;
    };
    // nullopt means that nothing is decided and differs from None, the answer when no boss is
    // known. A running count goes first: refresh until 150 at 100 gives Boys though the boss
    // lives. Without a count, a living boss wins over three boys left. A boss returning at 200 is
    // shown at 100, unless boys are left; at 300 his time has passed and the answer is Boys.
    for (const Case& c : std::vector<Case>{
             {{.boysComing = true, .boss = alive, .now = 100}, std::nullopt},
             {{.refresh = U30305{.time = 150}, .boss = alive, .now = 100}, Section::Boys},
             {{.now = 100}, Section::None},
             {{.boss = alive, .surplus = U30307{.num = 3}, .now = 100}, Section::Boss},
             {{.boss = returning, .now = 100}, Section::Boss},
             {{.boss = returning, .surplus = U30307{.num = 2}, .now = 100}, Section::Boys},
             {{.boss = returning, .now = 300}, Section::Boys},
             {{.boss = gone, .surplus = U30307{.num = 0}, .now = 100}, Section::Boys},
         })
        EXPECT_EQ(mammon::chooseSection(c.state), c.shown);
    // A boss with no health and no return time ends the event unless boys are known to be left; a
    // missing count is taken as none.
    EXPECT_TRUE(mammon::isOver(gone, std::nullopt));
    EXPECT_FALSE(mammon::isOver(gone, U30307{.num = 1}));
}

}  // namespace
}  // namespace game
