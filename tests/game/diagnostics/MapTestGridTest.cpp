/*
 * Checks two diagnostic helpers: a grid node that holds a child for each square drawn, and a
 * runner that times probes and words a line for each.
 */
#include <gmock/gmock.h>

#include "game/diagnostics/MapTestGrid.h"
#include "game/diagnostics/Probes.h"

namespace game {
namespace {

TEST(MapTestGrid, APathReplacesWhatWasDrawnWithASquareAtEachPointRaisedToWholePixels) {
    auto grid = engine::make<MapTestGrid>();
    grid->addTile(0, 0);
    grid->addTile(40, 0);
    // Coordinates round up, not to the nearest: 1.2 becomes 2 and 79.5 becomes 80, while 3 stays.
    grid->addPath({{1.2f, 3}, {80, 79.5f}});
    ASSERT_EQ(grid->getChildrenCount(), 2);
    EXPECT_EQ(grid->getChildren()[0]->getPosition(), engine::Vec2(2, 3));
    EXPECT_EQ(grid->getChildren()[1]->getPosition(), engine::Vec2(80, 80));
    EXPECT_EQ(grid->getChildren()[1]->getCameraMask(), engine::CameraMask::DEFAULT) << "drawn in the world";
    grid->addPath({});
    EXPECT_EQ(grid->getChildrenCount(), 0);
}

TEST(Probes, EachProbeGivesOneLineInTheOrderGiven) {
    std::vector<int64_t> calls;
    const auto lines =
        ptester::run(3, {[&](int64_t i) { calls.push_back(i); }, [&](int64_t i) { calls.push_back(-i); }});
    // A probe finishes its three calls, numbered from 1, before the next one starts.
    EXPECT_THAT(calls, testing::ElementsAre(1, 2, 3, -1, -2, -3));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_THAT(lines[0], testing::MatchesRegex("总耗时: .*\\(s\\), 单个耗时: .*\\(ms\\)  次数: 3"));
    // 0.5 s over 1000 calls is 0.5 ms a call.
    EXPECT_EQ(ptester::line(0.5, 1000), "总耗时: 0.5(s), 单个耗时: 0.5(ms)  次数: 1000");
}

}  // namespace
}  // namespace game
