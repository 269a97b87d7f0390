#include "TouchFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Touches = TouchFixture;

TEST_F(Touches, GoFrontToBackUntilSwallowed) {
    Panel& parent = addPad(scene(), "parent");
    Panel& front = addPad(parent, "front");
    addPad(parent, "behind").setLocalZOrder(-1);
    EXPECT_THAT(tap({50, 50}), ElementsAre("front"));

    front.setSwallowTouches(false);
    EXPECT_THAT(touches().findTargetsAt({50, 50}), ElementsAre(&front, &parent));
    parent.setSwallowTouches(false);
    EXPECT_THAT(tap({50, 50}), ElementsAre("front", "parent", "behind"));
}

TEST_F(Touches, MissWhatIsHiddenDisabledFlattenedOrClippedByAnAncestor) {
    addPad(scene(), "ground", {{}, kDesignSize});
    const std::function<void(Panel&)> obstacles[] = {
        [](Panel& parent) { parent.setVisible(false); },
        [](Panel& parent) { parent.setEnabled(false); },
        [](Panel& parent) { parent.setScale(0); },
        [](Panel& parent) { parent.setClippingEnabled(true); },
    };
    for (const auto& obstruct : obstacles) {
        auto& parent = place<Panel>(scene(), {{}, {40, 40}});
        addPad(parent, "child");
        EXPECT_THAT(tap({50, 50}), ElementsAre("child"));
        obstruct(parent);
        EXPECT_THAT(tap({50, 50}), ElementsAre("ground"));
    }
}

TEST_F(Touches, FindWorldNodesThroughTheCamera) {
    addPad(scene(), "npc", {{5000, 5000}, {100, 100}}).setCameraMask(CameraMask::DEFAULT);
    scene().getWorldCamera().position = {4900, 4900};
    EXPECT_THAT(tap({150, 150}), ElementsAre("npc"));
}

TEST_F(Touches, LetGoOutsideAreCancelledAndPressOnlyWhileInside) {
    Panel& pad = addPad(scene(), "pad");
    std::vector<TouchPhase> phases;
    pad.addTouchEventListener([&](Widget&, TouchPhase phase) { phases.push_back(phase); });

    touches().press({50, 50});
    EXPECT_TRUE(pad.isHighlighted());
    touches().move({150, 50});
    EXPECT_FALSE(pad.isHighlighted());
    touches().release({150, 50});
    touches().press({50, 50});
    touches().cancelAll();
    touches().release({50, 50});

    using enum TouchPhase;
    EXPECT_THAT(phases, ElementsAre(BEGAN, MOVED, CANCELED, BEGAN, CANCELED));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touches, ReachListenersAnywhereInTheirNodesTurn) {
    scene().add().attach(TouchListener{
        .ended = [&](const Touch& touch) { log.push_back(fmt::format("map {}", touch.location.y - touch.start.y)); }});
    addPad(scene(), "button");
    scene().add().attach(TouchListener{.began = [](const Touch& touch) { return touch.location.x < 20; },
                                       .ended = [&](const Touch&) { log.emplace_back("edge"); },
                                       .swallows = true});

    EXPECT_THAT(tap({10, 50}), ElementsAre("edge"));
    EXPECT_THAT(tap({50, 50}), ElementsAre("button"));
    drag({500, 100}, {500, 181});
    EXPECT_THAT(log, ElementsAre("map 81"));
}

TEST_F(Touches, EndQuietlyOnANodeThatWasResetForItsNextUser) {
    Node& pooled = scene().add();
    pooled.attach(TouchListener{.ended = [&](const Touch&) { log.emplace_back("ended"); }});
    touches().press({50, 50});
    pooled.resetProperties();
    touches().release({50, 50});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touches, OfTwoFingersAreApartAndAWidgetTakesOneAtATime) {
    addPad(scene(), "left");
    addPad(scene(), "right", {{200, 0}, {100, 100}});
    touches().press({50, 50}, 1);
    EXPECT_THAT(tap({250, 50}), ElementsAre("right"));
    EXPECT_THAT(tap({60, 60}), IsEmpty());
    touches().release({50, 50}, 1);
    EXPECT_THAT(log, ElementsAre("left"));
}

TEST_F(Touches, SurviveNodesThatVanishAndListenersThatThrow) {
    Panel& removed = addPad(scene(), "removed");
    touches().press({50, 50});
    removed.removeFromParent();
    tick(1);
    touches().release({50, 50});

    Panel& pooled = addPad(scene(), "pooled");
    touches().press({50, 50});
    const Owned<Node> pool = pooled.detach();
    touches().release({50, 50});
    EXPECT_FALSE(pooled.isHighlighted());

    addPad(scene(), "closes itself").addTouchEventListener([](Widget& sender, TouchPhase phase) {
        if (phase == TouchPhase::ENDED) sender.removeFromParent();
    });
    EXPECT_THAT(tap({50, 50}), IsEmpty());

    addPad(scene(), "behind");
    Panel& faulty = addPad(scene(), "faulty");
    faulty.setSwallowTouches(false);
    faulty.addClickEventListener([] { fail("broken"); });
    EXPECT_THAT(tap({50, 50}), ElementsAre("behind"));
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));
}

}  // namespace
}  // namespace engine
