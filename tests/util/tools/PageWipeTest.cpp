/*
 * Checks a page turn that closes a window over a page's content and opens it again while a roller
 * crosses and returns. The fixture hands its nodes to the wipe once, and each test then plays
 * turns and moves time on by hand. A whole turn fits in about one second, with the callback due at
 * its middle, so the waits are chosen to land just before or after that point.
 */
#include <gmock/gmock.h>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "util/tools/PageWipe.h"

namespace util {
namespace {

using engine::Vec2;

/// A chapter page: its content with the painted ground, a 40 x 40 window shape, and a roller at each side.
class Wipe : public support::EngineTest {
protected:
    Wipe() {
        page.setContentSize({800, 500});
        page.setPosition(100, 50);
        content.setPosition(20, 10);
        ground.setContentSize({700, 460});
        ground.setPosition(30, 10);
        mask->setContentSize({40, 40});
        left.setPosition(50, 250);
        right.setPosition(760, 250);
        wipe.attach(content, std::move(mask), ground, {&left, &right});
    }

    engine::Node& page = scene().add<engine::Node>();
    engine::Node& content = page.add<engine::Node>();
    engine::Node& ground = content.add<engine::Node>();
    engine::Owned<engine::Node> mask = engine::make<engine::Node>();
    engine::Node& left = page.add<engine::Node>();
    engine::Node& right = page.add<engine::Node>();
    PageWipe wipe;
    int turns = 0;
};

TEST_F(Wipe, TheContentIsSeenThroughTheGroundsRectangle) {
    auto* clip = dynamic_cast<engine::ClippingNode*>(content.getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), &page);
    // The window is in the page's space: 20 + 30 and 10 + 10 give (50, 20). The page's own offset
    // of (100, 50) stays out of it.
    EXPECT_EQ(wipe.window(), (engine::Rect{{50, 20}, {700, 460}}));
    // The 40 x 40 mask is stretched to the ground: 700 / 40 = 17.5 and 460 / 40 = 11.5.
    EXPECT_EQ(clip->getStencil()->getScale(), (Vec2{17.5f, 11.5f}));
    EXPECT_EQ(wipe.openShare(), 1);
}

TEST_F(Wipe, TheWindowClosesTowardItsPinnedEdgeWhileTheRollerCrossesAndBack) {
    wipe.play(PageWipe::Toward::Next, [this] { ++turns; });
    const engine::Node& stencil = *dynamic_cast<engine::ClippingNode*>(content.getParent())->getStencil();
    EXPECT_EQ(stencil.getPosition().x, 50);  // the left edge stays
    advance(0.25);
    EXPECT_NEAR(wipe.openShare(), 0.5, 0.05);  // half way, give or take a frame
    // Half way from 760 to 50 is 405.
    EXPECT_NEAR(right.getPosition().x, 405, 25);
    EXPECT_EQ(left.getPosition(), (Vec2{50, 250}));
    advance(0.26);
    EXPECT_EQ(turns, 1);
    EXPECT_LT(right.getPosition().x, 100);  // at the far side, turning back
    advance(0.5);
    EXPECT_FALSE(wipe.isPlaying());
    EXPECT_EQ(wipe.openShare(), 1);
    EXPECT_EQ(right.getPosition(), (Vec2{760, 250}));

    wipe.play(PageWipe::Toward::Prev, {});
    // The pinned edge is now 50 + 700 = 750.
    EXPECT_EQ(stencil.getPosition().x, 750);  // the right edge stays
    advance(0.25);
    EXPECT_NEAR(left.getPosition().x, 405, 25);
}

TEST_F(Wipe, ASecondTurnInTheFirstHalfCutsTheFirstShortAndTurnsOnce) {
    wipe.play(PageWipe::Toward::Next, [this] { ++turns; });
    advance(0.3);
    wipe.play(PageWipe::Toward::Prev, [this] { turns += 10; });
    EXPECT_EQ(right.getPosition(), (Vec2{760, 250}));  // the first roller is back at its side
    advance(1.1);
    // The callback that was cut short must not run at all, since both together would give 11.
    EXPECT_EQ(turns, 10);
    EXPECT_FALSE(wipe.isPlaying());
}

}  // namespace
}  // namespace util
