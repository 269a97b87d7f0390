/*
 * Opens the hall pages of two limited-time map events and reads their dates, reward cells, start
 * button and banner. Each test first describes the event through runValley() or runSnowBoss(),
 * which can also send the rewards to show, and then opens the hall. A page takes its rewards and
 * banner as it opens, so a test that changes either one closes the view and opens the hall again
 * before it looks.
 */
#include <gmock/gmock.h>

#include "engine/ui/ImageView.h"
#include "game/operateActivity/PageScenario.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

constexpr uint32_t kLimitTimeMapPagesValley = 100000;
constexpr uint32_t kSnowBoss = 101400;
constexpr int kGroup = 1;

// Quantities run from 1 to count, so the items differ although they share one base id.
std::vector<proto::ActItem> gains(int count) {
    std::vector<proto::ActItem> list;
    for (int i = 1; i <= count; ++i) list.push_back({.base_id = 3010003, .quantity = proto::fit(i)});
    return list;
}

class LimitTimeMapPages : public PageScenario {
protected:
    // With nullopt no description is sent at all, which is not the same as a description with an
    // empty reward list.
    void runValley(std::optional<int> rewards) {
        runEvent({.act_id = kLimitTimeMapPagesValley,
                  .group = kGroup,
                  .name = "神兽山谷",
                  .res_id = "1003",
                  .lang = kPeriodText},
                 {});
        if (rewards) receive(proto::U30852{.act_id = kLimitTimeMapPagesValley, .show_gain = gains(*rewards)});
    }
    // The banner travels in res_id2 without the ending that the picture's frame name has:
    // "activity_1" is shown as "activity_1.png".
    void runSnowBoss(std::string banner) {
        runEvent({.act_id = kSnowBoss,
                  .group = kGroup,
                  .name = "雪域魔王",
                  .res_id = "1008",
                  .res_id2 = std::move(banner),
                  .lang = kPeriodText},
                 {});
        receive(proto::U30857{.act_id = kSnowBoss, .show_gain = gains(2)});
    }
    int cellsShown() {
        int shown = 0;
        for (int cell = 1; cell <= 6; ++cell) shown += isShown(fmt::format("item_{}", cell)) ? 1 : 0;
        return shown;
    }
};

TEST_F(LimitTimeMapPages, TheValleyShowsItsDatesAndUpToSixRewardsAndItsStartAsksForTheMap) {
    runValley(3);
    openHall(kGroup);
    EXPECT_EQ(cellsShown(), 3);
    const OperateActivityModel& model = OperateActivityCtrl::instance->model();
    // The expected text comes from the model's own start and end, so the check does not depend on
    // when the test runs.
    EXPECT_EQ(textOf("timeRuleText"),
              util::Tools::formatPeriod(kPeriodText, model.getActStartTime(kLimitTimeMapPagesValley),
                                        model.getActEndTime(kLimitTimeMapPagesValley)));
    tap("startBtn");
    EXPECT_EQ(sent<proto::P30815>().act_id, kLimitTimeMapPagesValley);

    // A description that comes while the page shows appears at the next opening.
    receive(proto::U30852{.act_id = kLimitTimeMapPagesValley, .show_gain = gains(8)});
    EXPECT_EQ(cellsShown(), 3);
    OperateActivityCtrl::instance->closeView();
    settle();
    openHall(kGroup);
    // Eight rewards were sent, but the page has six cells.
    EXPECT_EQ(cellsShown(), 6);
}

TEST_F(LimitTimeMapPages, WithoutItsDescriptionTheValleyKeepsSixEmptyCellsAndStillStarts) {
    runValley(std::nullopt);
    openHall(kGroup);
    // Three rewards hide the three cells left over; with no description to fill from, no cell is
    // hidden.
    EXPECT_EQ(cellsShown(), 6);
    tap("startBtn");
    EXPECT_TRUE(hasSent<proto::P30815>());
}

TEST_F(LimitTimeMapPages, TheSnowBossShowsNoStartAndTheBannerThatTheServerNames) {
    runSnowBoss("");
    openHall(kGroup);
    EXPECT_FALSE(isShown("startBtn"));
    EXPECT_EQ(cellsShown(), 2);
    EXPECT_EQ(find<engine::ImageView>("Image_6").getPicture().getFrameName(), "activity_8.png");
    OperateActivityCtrl::instance->closeView();
    settle();

    // A name that is not a plain picture name leaves the layout's banner.
    for (const auto& [named, shown] :
         {std::pair{"activity_1", "activity_1.png"}, std::pair{"../x", "activity_8.png"}}) {
        SCOPED_TRACE(named);
        // Sends the event again with just res_id2 changed. The good name goes first, so the second
        // pass also shows that a refused name brings back the layout's banner and does not keep
        // activity_1.png.
        receive(proto::U30891{.act_id = kSnowBoss,
                              .group = kGroup,
                              .name = "雪域魔王",
                              .res_id = "1008",
                              .res_id2 = named,
                              .lang = kPeriodText});
        openHall(kGroup);
        EXPECT_EQ(find<engine::ImageView>("Image_6").getPicture().getFrameName(), shown);
        // The page has to close within the loop, or the next pass would not build it from the new
        // name.
        OperateActivityCtrl::instance->closeView();
        settle();
    }
}

}  // namespace
}  // namespace game
