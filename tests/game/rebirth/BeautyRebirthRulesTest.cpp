/*
 * Checks how milestone points become a bar percentage and how lucky tasks are ranked, without
 * opening a page. The functions are called directly with literal entries, so the expected numbers
 * follow from the inputs written here. The shipped tables are loaded before the tests, because an
 * entry holds just an id, a count and a maximum.
 */
#include <gmock/gmock.h>

#include "game/rebirth/BeautyRebirthRules.h"
#include "support/ShippedTables.h"

namespace game::beauty_rebirth {
namespace {

using proto::LuckyTaskProgress;
using proto::RebirthMilestone;

class BeautyRebirthRules : public testing::Test {
protected:
    void SetUp() override { support::loadShippedTables(); }
};

TEST_F(BeautyRebirthRules, TheBarFillsToEachReachedMarkAndInProportionTowardsTheNext) {
    const std::vector<RebirthMilestone> four{{100, 0}, {200, 0}, {300, 0}, {400, 0}};
    // The marks sit at 22, 46 and 69: 150 is halfway from the first to the second, so 22 + 0.5 *
    // 24 = 34. The last stretch climbs by 23 as well, 69 + 0.5 * 23 = 80.5 at 350, and jumps to
    // 100 once 400 is reached.
    const std::vector<std::pair<int64_t, float>> cases{{0, 0},       {50, 11},     {100, 22},  {150, 34},
                                                       {250, 57.5f}, {350, 80.5f}, {400, 100}, {9999, 100}};
    for (const auto& [value, fill] : cases) EXPECT_FLOAT_EQ(progressOf(value, four), fill) << value;
    EXPECT_FLOAT_EQ(progressOf(500, {}), 0);

    // Fewer milestones: reaching the last fills the bar.
    const std::vector<RebirthMilestone> two{{100, 0}, {300, 0}};
    EXPECT_FLOAT_EQ(progressOf(200, two), 34);
    EXPECT_FLOAT_EQ(progressOf(300, two), 100);
}

TEST_F(BeautyRebirthRules, AMilestonePastTheFourthHasNoPlaceAndNoShare) {
    const std::vector<RebirthMilestone> six{{100, 0}, {200, 0}, {300, 0}, {400, 0}, {500, 0}, {600, 0}};
    EXPECT_EQ(shownMilestones(six).size(), 4u);
    EXPECT_FLOAT_EQ(progressOf(350, six), 80.5f);
    EXPECT_FLOAT_EQ(progressOf(400, six), 100);
    // Targets out of order or repeated leave the fill within the bar.
    const std::vector<RebirthMilestone> odd{{300, 0}, {100, 0}, {100, 0}, {0, 0}};
    for (const int64_t value : {0, 50, 150, 300, 500}) {
        const float fill = progressOf(value, odd);
        EXPECT_TRUE(fill >= 0 && fill <= 100) << value;
    }
}

TEST_F(BeautyRebirthRules, OpenTasksComeFirstThenThoseNotAvailableThenThoseDone) {
    // The arena (10) is not open to this role; the sect task (2) needs a guild.
    const LuckyContext context{.inGuild = false, .opens = [](const config::Jump& jump) { return jump.id != 21; }};
    // Ids rise within each group. A maximum of 0 (7) ranks as not available rather than done,
    // although 0 of 0 is reached.
    std::vector<LuckyTaskProgress> tasks{{13, 1, 1}, {10, 0, 5}, {5, 2, 3}, {2, 0, 3},
                                         {7, 0, 0},  {1, 3, 3},  {3, 0, 2}, {99, 0, 2}};
    sortLucky(tasks, context);
    std::vector<int> order;
    for (const LuckyTaskProgress& task : tasks) order.push_back(task.id);
    EXPECT_THAT(order, testing::ElementsAre(3, 5, 2, 7, 10, 99, 1, 13));

    EXPECT_EQ(luckyStateOf({2, 0, 3}, {.inGuild = true}), LuckyState::Open);
    EXPECT_EQ(luckyStateOf({4, 5, 3}, context), LuckyState::Done);
}

}  // namespace
}  // namespace game::beauty_rebirth
