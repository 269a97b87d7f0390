/*
 * Checks the points event page, with its list of reward tiers and its list of tasks, and the rules
 * that say where a task's button leads. The fixture's run sends the event, its tiers and tasks and
 * the player's record, then opens the hall. One record serves both lists: the entry of type 0
 * holds the points, and the others hold a task's progress under the task's id. Orders, texts and
 * buttons are read back by row, and taps are followed to the request, notice or view they lead to.
 */
#include <gmock/gmock.h>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/jump/JumpTexts.h"
#include "game/operateActivity/PageScenario.h"
#include "game/operateActivity/integral/IntegralRules.h"
#include "game/operateActivity/integral/IntegralTexts.h"
#include "game/operateActivity/taskGift/TaskGiftTexts.h"
#include "support/HeardNotices.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t kIntegralPageEvent = 100800;
constexpr int kIntegralPageGroup = 1;
constexpr int kArenaJump = 21;
constexpr int kRechargeJump = 2065;

// The quantity of each reward is the tier's id, so tiers differ in what they give.
proto::U30854::Tier tier(uint32_t id, uint32_t points, int rewards = 1) {
    proto::U30854::Tier made{.id = id, .jifen = points};
    for (int i = 0; i < rewards; ++i) made.gain.push_back({.base_id = 3010003, .bind = 1, .quantity = id});
    return made;
}

// Each task is worth 20 points, the first number in the expected task lines.
proto::U30854::Task task(uint32_t id, uint16_t type, uint32_t count) {
    // The sheet has an icon for each kind of task that leads somewhere.
    const int icon = type >= 1 && type <= 16 ? type : 1;
    return {.id = id, .type = type, .count = count, .jifen = 20, .icon = fmt::format("integral_task_{}", icon)};
}

class IntegralPage : public PageScenario {
protected:
    // Both messages get the event's id here, so tests leave it out. The configuration and record
    // are in place before the hall opens, and the requests made until then are dropped.
    void run(proto::U30854 config, proto::U30804 record) {
        runEvent({.act_id = kIntegralPageEvent, .group = kIntegralPageGroup, .name = "积分豪礼", .res_id = "8"},
                 {.act_id = kIntegralPageEvent});
        config.act_id = kIntegralPageEvent;
        receive(config);
        record.id = kIntegralPageEvent;
        data(record);
        peer().clearSent();
        openHall(kIntegralPageGroup);
    }

    std::vector<std::string> listed(std::string_view list, std::string_view widget) {
        std::vector<std::string> shown;
        for (int i = 0; findNode(fmt::format("{}/{}", list, i)); ++i)
            shown.push_back(textOf(fmt::format("{}/{}/{}", list, i, widget)));
        return shown;
    }
    // `n` counts from 1, while the list's children count from 0.
    static std::string tierRow(int n, std::string_view widget) {
        return fmt::format("rewardList/{}/{}", n - 1, widget);
    }
    static std::string taskRow(int n, std::string_view widget) { return fmt::format("taskList/{}/{}", n - 1, widget); }
};

TEST_F(IntegralPage, TiersGoClaimableThenShortThenClaimedAndAClaimMovesItsTierBehind) {
    // 250 points: tiers 150 and 200 are reached, 300 is not, and 100 is claimed. Tier 4 has five rewards.
    run({.gain_list = {tier(1, 100), tier(2, 200), tier(3, 300), tier(4, 150, 5)}},
        {.list = {{.type = 0, .value = 250}}, .his = {{.lib = 1}}});
    // Claimable tiers come by rising points, whatever their order in the configuration: tier 4 at
    // 150 before tier 2 at 200. Then comes the short one at 300, and the claimed one at 100 is
    // last.
    EXPECT_THAT(listed("rewardList", "progressText"), ElementsAre("250/150", "250/200", "250/300", "250/100"));
    EXPECT_TRUE(find<engine::Button>(tierRow(1, "getBtn")).isEnabled());
    EXPECT_TRUE(isShown(tierRow(1, "item_4")));
    EXPECT_FALSE(isShown(tierRow(2, "item_2")));
    EXPECT_FALSE(find<engine::Button>(tierRow(3, "getBtn")).isEnabled());
    EXPECT_FALSE(isShown(tierRow(4, "getBtn")));
    EXPECT_TRUE(isShown(tierRow(4, "gotImg")));

    tap(tierRow(1, "getBtn"));
    tap(tierRow(1, "getBtn"));
    EXPECT_EQ(countSent<proto::P30820>(), 1) << "a double tap claims once";
    const auto claim = sent<proto::P30820>();
    EXPECT_EQ(claim.act_id, kIntegralPageEvent);
    // The request names the tier's id and not its row; tier 4 stands in row 1.
    EXPECT_EQ(claim.id, 4u);
    // Nothing changes until the server says so.
    EXPECT_TRUE(isShown(tierRow(1, "getBtn")));
    receive(proto::U30821{.act_id = kIntegralPageEvent, .id = 4});
    settle();
    // The points stay at 250, so a claim does not spend them. Tier 4 joins the claimed ones, again
    // by rising points: 100, then 150.
    EXPECT_THAT(listed("rewardList", "progressText"), ElementsAre("250/200", "250/300", "250/100", "250/150"));
    EXPECT_TRUE(isShown(tierRow(4, "gotImg")));
}

TEST_F(IntegralPage, TheTiersCountsReadAtTheSizeOfAFullCellsThoughTheCellsAreSmall) {
    run({.gain_list = {tier(2, 100, 4)}}, {.list = {{.type = 0, .value = 50}}});
    for (int item = 1; item <= 4; ++item) {
        const std::string path = tierRow(1, fmt::format("item_{}", item));
        ASSERT_TRUE(isShown(path + "/number")) << path;
        const engine::Node& cell = find(path);
        EXPECT_LT(cell.getScale().x, 1) << path;
        // The number is scaled up by as much as its cell is scaled down: in a cell at 0.5 it would
        // need a scale of 2.
        EXPECT_FLOAT_EQ(cell.getScale().x * find(path + "/number").getScale().x, 1) << path;
    }
}

TEST_F(IntegralPage, RisingPointsEnableATierWithinASecondButKeepItsTextAndPlace) {
    run({.gain_list = {tier(1, 100), tier(2, 300)}}, {.list = {{.type = 0, .value = 120}}});
    EXPECT_FALSE(find<engine::Button>(tierRow(2, "getBtn")).isEnabled());
    // A new record alone, with the hall left open. 320 passes the 300 of the second tier, but the
    // list is not drawn again, so its text keeps the old 120.
    data({.id = kIntegralPageEvent, .list = {{.type = 0, .value = 320}}});
    runUntil([&] { return find<engine::Button>(tierRow(2, "getBtn")).isEnabled(); }, 2);
    EXPECT_EQ(textOf(tierRow(2, "progressText")), "120/300");
}

TEST_F(IntegralPage, TasksToDoComeFirstWithTheirProgressAndDoneOnesAreDisabled) {
    // Task 13 asks nothing and so is done; task 11 is done; task 30 has no progress entry.
    run({.act_list = {task(11, 6, 5), task(13, 13, 0), task(12, 15, 3), task(30, 20, 2)}},
        {.list = {{.type = 0, .value = 0}, {.type = 11, .value = 5}, {.type = 12, .value = 1}}});
    // Tasks 12 and 30 are open and come first, then 11 and 13. A task without an entry counts as
    // 0, so task 30 reads 0 of 2, while task 13 needs 0 and is done from the start.
    EXPECT_THAT(listed("taskList", "descText"), ElementsAre(config::lang.format(IntegralTexts::kTaskLine, 20, 1, 3),
                                                            config::lang.format(IntegralTexts::kTaskLine, 20, 0, 2),
                                                            config::lang.format(IntegralTexts::kTaskLine, 20, 5, 5),
                                                            config::lang.format(IntegralTexts::kTaskLine, 20, 0, 0)));
    EXPECT_TRUE(find<engine::Button>(taskRow(1, "goBtn")).isEnabled());
    EXPECT_FALSE(find<engine::Button>(taskRow(3, "goBtn")).isEnabled());
    EXPECT_FALSE(find<engine::Button>(taskRow(4, "goBtn")).isEnabled());
}

TEST_F(IntegralPage, ANoticeTaskKeepsTheHallAndAnUnknownKindDoesNothing) {
    run({.act_list = {task(1, 15, 3), task(2, 17, 3)}}, {.list = {{.type = 0, .value = 0}}});
    // The unknown kind is tapped first, while no notice is on the screen and the hall has not been
    // touched.
    tap(taskRow(2, "goBtn"));
    settle();
    EXPECT_TRUE(findNode("taskList"));
    tap(taskRow(1, "goBtn"));
    runUntil([&] { return screenText().find(config::lang[TaskGiftTexts::kGoto15]) != std::string::npos; }, 2);
    EXPECT_TRUE(findNode("taskList"));
}

TEST_F(IntegralPage, ALockedJumpTellsWhyAndAnOpenOneLeadsOnAndClosesTheHall) {
    const int level = config::FunOpenData.DATA6.at(kArenaJump).value;
    // One level below what the arena asks, so its jump is locked by the narrowest margin.
    setAttr("role_lev", level - 1);
    // The cast assigns the Unlock part of the entry and leaves the rest as configured. With level
    // 1 asked, the recharge jump is open to this player.
    static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA3[kRechargeJump]) = {config::UnlockType::Level,
                                                                                            1};
    run({.act_list = {task(1, 13, 3), task(2, 6, 3)}}, {.list = {{.type = 0, .value = 0}}});
    // Has to exist before the tap, as it hears what is told during its lifetime.
    const support::HeardNotices notices;
    tap(taskRow(1, "goBtn"));
    EXPECT_TRUE(notices.heard(config::lang.format(JumpTexts::kNeedsLevel, util::Tools::convertStepLev(level))));
    EXPECT_FALSE(isOpen("InterfaceUI"));
    EXPECT_TRUE(findNode("taskList"));

    tap(taskRow(2, "goBtn"));
    settle();
    EXPECT_TRUE(isOpen("ChargeUI"));
    // Both ends are checked: the recharge view is open and the hall is gone. After the locked jump
    // above, the hall stayed.
    EXPECT_FALSE(isOpen("OperateActivityHall"));
}

TEST_F(IntegralPage, BeforeItsDescriptionThePageListsNothingAndItsCountStopsAtNothingLeft) {
    // Calls runEvent directly and so sends no tiers or tasks. The event ends in two seconds, which
    // lets the countdown run out within the test.
    runEvent({.act_id = kIntegralPageEvent, .group = kIntegralPageGroup, .name = "积分豪礼", .res_id = "8"},
             {.act_id = kIntegralPageEvent}, 2);
    openHall(kIntegralPageGroup);
    EXPECT_FALSE(findNode("rewardList/0"));
    EXPECT_FALSE(findNode("taskList/0"));
    EXPECT_EQ(textOf("actTimeText"), "活动剩余时间：2秒");
    // Waits past the end of the event, so a count that went on below 0 would have time to show.
    runUntil([&] { return textOf("actTimeText") == "活动剩余时间：0秒"; }, 4);
}

TEST(IntegralRules, EachKindLeadsToItsPlaceAndOnlyTheNoticesKeepTheHall) {
    using enum TaskGiftRules::GotoAction;
    // What one kind of task should give: the action, the tab for it, the id of the jump that may
    // lock it, and whether the hall closes.
    struct Case {
        int type;
        TaskGiftRules::GotoAction action;
        std::string_view tab;
        // Empty for kinds that no jump can lock.
        std::optional<int> jumpId;
        bool closes;
    };
    for (const Case& c : {Case{1, Container, "ShareBoss", 32, true}, Case{6, Recharge, "", 2065, true},
                          Case{8, Escort, "", 2241, true}, Case{9, DungeonLobby, "JinjieFuben", 41, true},
                          Case{11, AutoTask, "", std::nullopt, true}, Case{14, DungeonLobby, "MeiRenFuben2", 45, true},
                          Case{15, Notice, "", std::nullopt, false}, Case{16, Notice, "", std::nullopt, false},
                          Case{17, Nothing, "", std::nullopt, false}, Case{0, Nothing, "", std::nullopt, false}}) {
        // The place and the jump come from two separate functions, so a new kind has to be added
        // to both. Kinds 0 and 17 lie outside the known range and lead nowhere.
        const TaskGiftRules::Goto to = IntegralRules::gotoOf(c.type);
        EXPECT_EQ(to.action, c.action) << c.type;
        EXPECT_EQ(to.tab, c.tab) << c.type;
        EXPECT_EQ(to.closesHall, c.closes) << c.type;
        EXPECT_EQ(IntegralRules::jumpIdOf(c.type), c.jumpId) << c.type;
    }
}

}  // namespace
}  // namespace game
