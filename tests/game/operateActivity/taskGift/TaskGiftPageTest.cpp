/*
 * Drives the task gift page of one event inside the hall: each test describes the event's target
 * rows and the player's progress record, opens the page and reads back the row order, progress
 * texts, colours and buttons. run() hands over the event first, then the record under the same
 * event id, and opens the hall last, so the page is built from complete data. descs() and row()
 * address the list by position and not by lib id, so the path of a target changes when the list is
 * sorted again.
 */
#include <gmock/gmock.h>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/operateActivity/PageScenario.h"
#include "game/operateActivity/taskGift/TaskGiftTexts.h"
#include "game/operateActivity/taskGift/TaskGitfView.h"
#include "util/ColorTools.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr uint32_t kTaskGiftPageEvent = 101300;
constexpr int kTaskGiftPageGroup = 1;
constexpr int kTaskGiftPageArenaJump = 21;
const engine::Color kReached = util::ColorTools::coveredColor(true);
const engine::Color kShort = util::ColorTools::coveredColor(false);

uint32_t taskLib(uint32_t n) {
    // The event id fills the leading digits and n the last four: n = 3 gives 1013000003, which
    // still fits uint32_t.
    return kTaskGiftPageEvent * 10000 + n;
}

proto::ActRow target(uint32_t n, std::string type, uint32_t need) {
    return {.lib_id = taskLib(n),
            .type = std::move(type),
            .value = fmt::format("{}", need),
            .gain = {{.base_id = 4000001, .quantity = n}},
            .desc = fmt::format("目标{}", n)};
}

class TaskGiftPage : public PageScenario {
protected:
    void run(std::vector<proto::ActRow> rows, proto::U30804 record) {
        runEvent({.act_id = kTaskGiftPageEvent, .group = kTaskGiftPageGroup, .name = "任务豪礼", .res_id = "1"},
                 {.act_id = kTaskGiftPageEvent, .libs = std::move(rows)});
        // The record takes the event's id here, so a test may leave it out and pass {} for no
        // progress at all.
        record.id = kTaskGiftPageEvent;
        data(record);
        openHall(kTaskGiftPageGroup);
    }

    std::vector<std::string> descs() {
        std::vector<std::string> shown;
        // Rows are numbered from 0 without gaps, so the first missing node ends the list.
        for (int i = 0; findNode(fmt::format("listView/{}", i)); ++i)
            shown.push_back(textOf(fmt::format("listView/{}/Text_18", i)));
        return shown;
    }
    // Tests count rows from 1 and the nodes from 0: row(3, ...) lies under listView/2.
    std::string row(int n, std::string_view widget) { return fmt::format("listView/{}/{}", n - 1, widget); }
};

TEST_F(TaskGiftPage, ClaimableTargetsComeFirstAndAClaimMovesItsRowAmongTheClaimedOnes) {
    // Target kind 1 counts bosses; the entries give 10 and 20 of them.
    run({target(1, "1", 10), target(2, "3", 20), target(3, "1", 5)},
        {.list = {{.type = 1, .value = 10}, {.type = 3, .value = 4}}});
    // With a count of 10 both kind 1 targets are reached, and the smaller need (5) goes before 10;
    // target 2 stands at 4 of 20 and comes last.
    EXPECT_THAT(descs(), ElementsAre("目标3", "目标1", "目标2"));
    EXPECT_EQ(textOf(row(1, "Text_10")), "(10/5)");
    EXPECT_EQ(find<engine::Text>(row(1, "Text_10")).getTextColor(), kReached);
    EXPECT_EQ(textOf(row(3, "Text_10")), "(4/20)");
    EXPECT_EQ(find<engine::Text>(row(3, "Text_10")).getTextColor(), kShort);
    EXPECT_TRUE(isShown(row(1, "getChargeBtn")));
    EXPECT_TRUE(isShown(row(3, "gotoBtn")));
    EXPECT_FALSE(isShown(row(3, "getChargeBtn")));

    tap(row(1, "getChargeBtn"));
    EXPECT_EQ(sent<proto::P30805>().lib, taskLib(3));
    // The tap sends the request but moves nothing; the order changes after claimed() below.
    EXPECT_THAT(descs(), ElementsAre("目标3", "目标1", "目标2"));
    claimed(kTaskGiftPageEvent, taskLib(3));
    EXPECT_THAT(descs(), ElementsAre("目标1", "目标2", "目标3"));
    EXPECT_TRUE(isShown(row(3, "gotImg")));
}

TEST_F(TaskGiftPage, ADayRechargeTargetCountsOnlyItsOwnKindOfThatDay) {
    run({target(1, "{24,2}", 100)},
        {.list = {{.type = 24, .value = 50, .day = 2}, {.type = 9, .value = 120, .day = 2}}});
    // Adding the kind 9 entry of the same day would give 170 and make the row claimable.
    EXPECT_EQ(textOf(row(1, "Text_10")), "(50/100)");
    EXPECT_TRUE(isShown(row(1, "gotoBtn")));
}

TEST_F(TaskGiftPage, AGotoWithoutAPlaceTellsThePlayerAndKeepsTheHall) {
    run({target(1, "15", 1)}, {});
    tap(row(1, "gotoBtn"));
    runUntil([&] { return screenText().find(config::lang[TaskGiftTexts::kGoto15]) != std::string::npos; }, 2);
    EXPECT_TRUE(findNode("listView"));
}

TEST_F(TaskGiftPage, AGotoChecksItsUnlockConditionBeforeItLeadsToItsTab) {
    // The arena opens at the level of its jump's row.
    const int level = config::FunOpenData.DATA6.at(kTaskGiftPageArenaJump).value;
    // One level below the threshold must fail and the exact level must pass, which pins the
    // condition as "at least".
    setAttr("role_lev", level - 1);
    run({target(1, "13", 5)}, {});
    tap(row(1, "gotoBtn"));
    settle();
    EXPECT_FALSE(isOpen("InterfaceUI"));
    EXPECT_TRUE(findNode("listView"));

    // The page stays open between the taps, so the condition has to be checked at the tap and not
    // when the row is built.
    setAttr("role_lev", level);
    tap(row(1, "gotoBtn"));
    settle();
    EXPECT_TRUE(isOpen("InterfaceUI"));
}

}  // namespace
}  // namespace game
