/*
 * Tests the health bar's two values, the bar itself and the trail behind it, and its return to the
 * pool with a change still pending.
 */
#include "game/scene/livething/HpBar.h"
#include "support/Scenario.h"
#include "sys/PoolManager.h"

namespace game {
namespace {

using HpBars = support::Booted;

TEST_F(HpBars, ALossIsFollowedAtTwoSpeedsAndAGainAtOnce) {
    auto& bar = scene().add<HpBar>();
    const auto nextStep = [&] {
        const float before = bar.getTrailPercent();
        runUntil([&] { return bar.getTrailPercent() != before; });
        return std::pair(bar.getPercent(), bar.getTrailPercent());
    };
    bar.updateType();
    bar.updateType();
    bar.updateVal(1000, 1000, true);

    bar.updateVal(500, 1000);
    // Each step closes 40% of the bar's gap to 50 and 20% of the trail's: 100 goes to 80 and 90,
    // then to 68 and 82.
    EXPECT_EQ(nextStep(), std::pair(80.f, 90.f));
    EXPECT_EQ(nextStep(), std::pair(68.f, 82.f));
    bar.updateVal(950, 1000);
    EXPECT_EQ(nextStep(), std::pair(95.f, 95.f));
    // A maximum of 0 reads as an empty bar.
    bar.updateVal(5, 0);
    EXPECT_EQ(nextStep(), std::pair(0.f, 0.f));
}

TEST_F(HpBars, ABarRestsInThePoolAndRunsAgainForItsNextOwner) {
    auto& pool = sys::PoolManager::instance->hpBarPool;
    engine::Handle<engine::Node> node = scene().addChild(pool.create());
    auto& bar = engine::checkedCast<HpBar>(*node);
    bar.updateType();
    bar.updateVal(100, 100, true);
    bar.updateVal(10, 100);
    pool.free(node);
    advance(3);
    // The pending drop to 10 stands still while the bar is in the pool and resumes after reuse.
    EXPECT_EQ(bar.getPercent(), 100);

    ASSERT_EQ(&scene().addChild(pool.create()), &bar);
    bar.updateType();
    advance(3);
    EXPECT_EQ(bar.getPercent(), 10);
}

}  // namespace
}  // namespace game
