/*
 * Checks how nodes turn points between spaces, order their children, leave and enter a scene, and
 * run actions and updates as time passes. The fixture owns one scene with one node in it, and
 * callbacks write into its list of notes, so the order of the notes is the order in which things
 * ran. Time moves only when a test calls animate() with a number of seconds. A removed node stays
 * in memory until destroyRetired() is called.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using namespace action;
using testing::ElementsAre;

MATCHER_P2(IsAt, x, y, "") {
    return arg.distance({x, y}) < 1e-3;
}

/// Counts its updates while it has them switched on.
class Ticker : public Node {
public:
    void setTicking(bool ticking) { setUpdateEnabled(ticking); }
    int ticks = 0;

protected:
    void update(float) override { ++ticks; }
};

struct Nodes : testing::Test {
    // The scene goes in the destructor's body because members are destroyed in reverse order:
    // `notes` would otherwise be gone first, and a callback that still ran while the scene went
    // would write into it. destroyRetired() comes second, to take the nodes retired by then as
    // well.
    ~Nodes() override {
        scene.reset();
        destroyRetired();
    }

    ActionPtr note(std::string text) {
        return call([this, text] { notes.push_back(text); });
    }

    Owned<Scene> scene = make<Scene>();
    Node& node = scene->add();
    std::vector<std::string> notes;
};

TEST_F(Nodes, PointsPassThroughFlipAnchorScaleRotationAndCamera) {
    node.setContentSize({100, 40});
    node.setAnchorPoint(kAnchorCenter);
    node.setPosition(300, 200);
    node.setScale(2);
    node.setRotation(90);
    // The point lies 50 to the right of the anchor at (50, 20). Doubled that is 100, and the turn
    // by 90 degrees points it down, from (300, 200) to (300, 100). Flipped, it starts 50 to the
    // left and so ends at (300, 300).
    EXPECT_THAT(node.convertToWorldSpace({100, 20}), IsAt(300, 100));
    EXPECT_THAT(node.convertToNodeSpace({300, 100}), IsAt(100, 20));

    node.setFlippedX(true);
    EXPECT_THAT(node.convertToWorldSpace({100, 20}), IsAt(300, 300));

    scene->getWorldCamera().position = {50, 10};
    Node& child = node.add();
    EXPECT_THAT(child.getNodeToScreen() * Vec2(100, 20), IsAt(300, 300));
    // Without this mask the camera leaves the branch where it is. With it the camera's position is
    // taken off, 300 - 50 and 300 - 10, for the child too, though the mask is set on its parent.
    node.setCameraMask(CameraMask::DEFAULT);
    EXPECT_THAT(child.getNodeToScreen() * Vec2(100, 20), IsAt(250, 290));
}

TEST_F(Nodes, ChildrenAreOrderedByZAndThenByArrival) {
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", -1}, {"c", 1}, {"d", 0}}) {
        node.addChild(make<Node>(), z).setName(name);
    }
    node.child("d").setLocalZOrder(1);
    for (const auto& child : node.getChildren()) notes.push_back(child->getName());
    EXPECT_THAT(notes, ElementsAre("b", "a", "c", "d"));
}

TEST_F(Nodes, ANodeThatLeavesDuringAFrameIsNotAdvancedInIt) {
    Node& parent = scene->add();
    parent.add().runAction(note("advanced"));
    Owned<Node> outside;
    // `node` joined the scene before `parent`, so its action runs first and takes the other away
    // before the walk gets there.
    node.runAction(call([&] { outside = parent.detach(); }));
    scene->animate(1);
    EXPECT_TRUE(notes.empty());

    scene->addChild(std::move(outside));
    scene->animate(1);
    EXPECT_THAT(notes, ElementsAre("advanced"));

    Node& emptied = scene->add();
    Ticker& ticker = emptied.add<Ticker>();
    ticker.setTicking(true);
    node.runAction(call([&] { emptied.removeAllChildren(); }));
    scene->animate(1);
    // The reference is still good here, as removal alone does not destroy the ticker.
    EXPECT_EQ(ticker.ticks, 0);
}

TEST_F(Nodes, CleanupRunsOnceEvenWhenListenersRemoveTheirSiblings) {
    Node& first = node.add();
    Node& second = node.add();
    first.addCleanupListener([&] {
        notes.push_back("first");
        second.removeFromParent();
    });
    second.addCleanupListener([&] { notes.push_back("second"); });

    scene->addChild(node.detach());
    EXPECT_TRUE(notes.empty());

    const Handle<Node> handle = first;
    node.removeFromParent();
    EXPECT_TRUE(handle);
    destroyRetired();
    EXPECT_FALSE(handle);
    EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(Nodes, ALongFrameCarriesOverIntoTheFollowingSteps) {
    node.runAction(sequence(moveTo(1, {10, 0}), note("turn"), repeat(moveBy(1, {0, 10}), 2), note("end")));
    // Of the 2.5 seconds the first move takes 1 and the repeat gets 1.5: one whole step of 10 and
    // half of the next make y = 15.
    scene->animate(2.5);
    EXPECT_THAT(node.getPosition(), IsAt(10, 15));
    scene->animate(9);
    EXPECT_THAT(node.getPosition(), IsAt(10, 20));
    EXPECT_THAT(notes, ElementsAre("turn", "end"));
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Nodes, AnActionThatEndsItsNodeRunsNoFurtherStep) {
    node.runAction(sequence(parallel(note("once"), fadeOut(1)), removeSelf(), note("too late")));
    scene->animate(0.5);
    EXPECT_EQ(node.getOpacity(), 128);
    scene->animate(0.5);
    EXPECT_THAT(notes, ElementsAre("once"));
}

TEST_F(Nodes, ActionsWaitWhilePausedOrDetached) {
    node.runAction(forever(note("tick")));
    scene->animate(1);
    node.pauseActions();
    scene->animate(1);
    node.resumeActions();
    auto held = node.detach();
    scene->animate(1);
    scene->addChild(std::move(held));
    scene->animate(1);
    EXPECT_EQ(notes.size(), 2u);
}

// The frame walk passes over branches that hold nothing to run, so each way of gaining or losing actions and updates
// must keep it finding the nodes that have them.
TEST_F(Nodes, WhateverStartsItsActionsOrUpdatesIsAdvanced) {
    Owned<Node> branch = make<Node>();
    Node& leaf = branch->add().add();
    leaf.runAction(forever(note("built outside")));
    Ticker& ticker = branch->add<Ticker>();
    ticker.setTicking(true);
    node.addChild(std::move(branch));
    scene->animate(1);

    Node& late = node.add().add();
    late.runAction(note("started inside"));
    ticker.setTicking(false);
    scene->animate(1);
    late.runAction(note("started again"));
    ticker.setTicking(true);
    // Switching on what is already on adds nothing: the ticker ends with 2 ticks, from the first
    // and the third frame.
    ticker.setTicking(true);
    scene->animate(1);

    node.removeAllChildren();
    scene->animate(1);
    EXPECT_EQ(ticker.ticks, 2);
    EXPECT_THAT(notes,
                ElementsAre("built outside", "built outside", "started inside", "built outside", "started again"));

    Node& again = node.add();
    again.runAction(note("after the others left"));
    scene->animate(1);
    EXPECT_EQ(notes.back(), "after the others left");
}

TEST_F(Nodes, AnAnimationShowsTheStepThatIsDueWhicheverWayTimeRuns) {
    Animation animation;
    for (float width : {10, 20, 30}) animation.steps.push_back({.frame = {.size = {width, 1}}, .seconds = 1});
    Sprite& forwards = scene->add<Sprite>();
    forwards.runAction(forever(animate(animation)));
    Sprite& backwards = scene->add<Sprite>();
    backwards.runAction(ease([](float progress) { return 1 - progress; }, animate(animation)));

    std::vector<std::pair<float, float>> widths;
    for (int frame = 0; frame < 4; ++frame) {
        // The first half second puts each look in the middle of a step, at 0.5, 1.5, 2.5 and 3.5
        // seconds. At 2.5 of 3 the reversed progress is 1/6, still the first step, 10 wide. At 3.5
        // the loop is back at 0.5, while the eased animation has ended on its last step, 30 wide.
        scene->animate(frame == 0 ? 0.5f : 1);
        widths.emplace_back(forwards.getContentSize().width, backwards.getContentSize().width);
    }
    // At its end an easing gives way to the end itself.
    using Widths = std::pair<float, float>;
    EXPECT_THAT(widths, ElementsAre(Widths{10, 30}, Widths{20, 20}, Widths{30, 10}, Widths{10, 30}));
}

TEST_F(Nodes, AnEasingMayOvershootButEndsExactly) {
    node.runAction(ease(easing::backOut, moveTo(1, {100, 0})));
    scene->animate(0.7f);
    EXPECT_GT(node.getPosition().x, 100);
    scene->animate(0.7f);
    EXPECT_EQ(node.getPosition(), Vec2(100, 0));
}

}  // namespace
}  // namespace engine
