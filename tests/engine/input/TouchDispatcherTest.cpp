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

// The world under the windows asks whether a tap follows one on a close button that is gone, as the game's map does.
TEST_F(Touches, TellTheSecondTapOfADoubleTapOnATargetThatWentAwayFromATapOfItsOwn) {
    scene().add().attach(
        TouchListener{.began = [](const Touch& touch) { return !touches().followsVanishedTap(touch.start); },
                      .ended = [&](const Touch&) { log.emplace_back("ground"); }});
    const std::pair<std::string, std::function<void(Panel&)>> ways[] = {
        {"removed", [](Panel& close) { close.getParent()->removeFromParent(); }},
        {"hidden", [](Panel& close) { close.getParent()->setVisible(false); }},
        {"moved away",
         [](Panel& close) {
             close.getParent()->setPosition({600, 0});
         }},
        {"disabled", [](Panel& close) { close.setTouchEnabled(false); }},
    };
    for (const auto& [way, leave] : ways) {
        const Handle<Node> window = place<Panel>(scene(), {{}, {100, 100}});
        Panel& close = addPad(*window, "close");
        close.addClickEventListener([&, leave] {
            log.emplace_back("close");
            leave(close);
        });
        EXPECT_THAT(tap({50, 50}), ElementsAre("close")) << way;
        advance(0.08);
        EXPECT_THAT(tap({55, 45}), IsEmpty()) << way << ": the second tap";
        advance(0.5);
        EXPECT_THAT(tap({55, 45}), ElementsAre("ground")) << way << ": a tap of its own, later";
        if (window) window->removeFromParent();
    }

    // A window that goes while the finger is still on its close button, the finger moving a little before it lets go.
    advance(0.5);
    const Handle<Node> leaving = place<Panel>(scene(), {{}, {100, 100}});
    addPad(*leaving, "close");
    touches().press({50, 50});
    leaving->removeFromParent();
    touches().move({52, 50});
    touches().release({52, 50});
    EXPECT_THAT(tap({50, 50}), IsEmpty()) << "the tap after one whose window went under the finger";
    advance(0.5);

    // A quick tap beside a target that is still there, or far from one that went, is the ground's.
    addPad(scene(), "stays", {{}, {40, 40}});
    EXPECT_THAT(tap({20, 20}), ElementsAre("stays"));
    EXPECT_THAT(tap({50, 20}), ElementsAre("ground"));
    Node& window = place<Panel>(scene(), {{200, 0}, {100, 100}});
    addPad(window, "close").addClickEventListener([&] {
        log.emplace_back("close");
        window.removeFromParent();
    });
    EXPECT_THAT(tap({250, 50}), ElementsAre("close"));
    EXPECT_THAT(tap({320, 50}), ElementsAre("ground"));
}

}  // namespace
}  // namespace engine
