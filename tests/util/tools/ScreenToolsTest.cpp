/*
 * Checks three small helpers for screens: the picture names for step numbers, the choice of a
 * quality plate, and a panel that slides in and out with its two buttons. The first two are plain
 * tables of input and expected name. The panel tests need the engine: they attach a panel, start
 * slides and let frames pass, so they can look at the state both in mid-slide and at rest.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "util/tools/QualityPlate.h"
#include "util/tools/SlidingPanel.h"
#include "util/tools/StepNumerals.h"

namespace util::Tools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StepNumerals, StepsReadAsTheyAreSpoken) {
    // From 20 on the default rule names the tens digit, then ten, then the units: 25 is 2, 10, 5.
    // A units digit of 0 adds no glyph, and numbers outside 1 to 99 give an empty list.
    const std::pair<int64_t, std::vector<std::string>> cases[] = {
        {1, {"dx_1_1.png"}},
        {10, {"dx_1_10.png"}},
        {11, {"dx_1_10.png", "dx_1_1.png"}},
        {15, {"dx_1_10.png", "dx_1_5.png"}},
        {19, {"dx_1_10.png", "dx_1_9.png"}},
        {20, {"dx_1_2.png", "dx_1_10.png"}},
        {25, {"dx_1_2.png", "dx_1_10.png", "dx_1_5.png"}},
        {99, {"dx_1_9.png", "dx_1_10.png", "dx_1_9.png"}},
        {0, {}},
        {-12, {}},
        {100, {}},
    };
    for (const auto& [step, glyphs] : cases) EXPECT_EQ(getStepNumerals(step), glyphs) << step;

    // The artefacts' rule: two glyphs above ten, the tens and the units.
    const std::pair<int64_t, std::vector<std::string>> tensThenUnits[] = {
        {10, {"dx_1_10.png"}},
        {11, {"dx_1_10.png", "dx_1_1.png"}},
        {19, {"dx_1_10.png", "dx_1_9.png"}},
        {20, {"dx_1_2.png", "dx_1_10.png"}},
        {25, {"dx_1_2.png", "dx_1_5.png"}},
        {90, {"dx_1_9.png", "dx_1_10.png"}},
        {100, {}},
    };
    // This rule differs from the default where both digits count: 25 becomes 2, 5 without the ten
    // between them, while 20 and 90 keep the ten glyph.
    for (const auto& [step, glyphs] : tensThenUnits)
        EXPECT_EQ(getStepNumerals(step, StepGlyphRule::TENS_THEN_UNITS), glyphs) << step;

    // Badges run from 0 to 20 inclusive. Zero has a badge although it has no numeral.
    EXPECT_EQ(getStepBadge(0), "dx_2_0.png");
    EXPECT_EQ(getStepBadge(20), "dx_2_20.png");
    EXPECT_EQ(getStepBadge(21), std::nullopt);
    EXPECT_EQ(getStepBadge(-1), std::nullopt);
}

TEST(StepNumerals, AStageBadgeOfTwoSpritesPutsALoneGlyphAboveAndTenOverTheUnits) {
    using Glyphs = std::pair<std::optional<std::string>, std::optional<std::string>>;
    const std::string ten = "dx_1_10.png";
    // The first of the pair is the upper sprite. From ten on it is the ten glyph, and the lower
    // one is filled just when there are units: 12 gives ten over 2, while 20 gives ten alone. Zero
    // and below leave both empty.
    const std::pair<int64_t, Glyphs> cases[] = {
        {7, {"dx_1_7.png", std::nullopt}},
        {10, {ten, std::nullopt}},
        {12, {ten, "dx_1_2.png"}},
        {20, {ten, std::nullopt}},
        {0, {}},
        {-3, {}},
    };
    for (const auto& [step, glyphs] : cases) EXPECT_EQ(getStageGlyphs(step), glyphs) << step;
}

TEST(QualityPlate, QualitiesOutsideThePlatesTakeTheNearest) {
    // The plates run from 1 to 6, so 7 falls back to 6, and 0 and -5 rise to 1.
    const std::pair<int64_t, const char*> cases[] = {
        {1, "bg_quantity_1.png"}, {4, "bg_quantity_4.png"}, {6, "bg_quantity_6.png"},
        {7, "bg_quantity_6.png"}, {0, "bg_quantity_1.png"}, {-5, "bg_quantity_1.png"},
    };
    for (const auto& [quality, frame] : cases) EXPECT_EQ(getQualityPlate(quality), frame) << quality;
}

class Sliding : public support::EngineTest {
protected:
    Sliding() {
        panel.setContentSize({300, 200});
        panel.setPosition({10, 5});
    }

    engine::Node& panel = scene().add<engine::Node>();
    engine::Node& showButton = scene().add<engine::Node>();
    engine::Node& hideButton = scene().add<engine::Node>();
    SlidingPanel slide;
};

TEST_F(Sliding, RepeatedTogglesEndInPlaceAndLeaveNothingRunning) {
    // No hidden place is given, so the panel goes left by its own width: 10 - 300 = -290.
    slide.attach(panel, {.seconds = 0.1, .shownAt = {10, 5}, .showButton = showButton, .hideButton = hideButton});
    EXPECT_FALSE(showButton.isVisible());
    EXPECT_TRUE(hideButton.isVisible());

    // Toggles come two frames apart, so one may arrive while an earlier slide still runs. Five is
    // odd, which leaves the panel out.
    for (int i = 0; i < 5; ++i) {
        slide.toggle();
        tick(2);
    }
    // The state and the buttons follow the last toggle at once, before the panel has arrived.
    EXPECT_FALSE(slide.isIn());
    EXPECT_TRUE(showButton.isVisible());
    EXPECT_FALSE(hideButton.isVisible());
    advance(0.2);
    EXPECT_EQ(panel.getPosition(), (engine::Vec2{-290, 5}));
    EXPECT_FALSE(panel.hasActions());

    slide.slideIn();
    tick(2);
    // Asking again for the direction already under way must neither shift the end point nor leave
    // a second action behind.
    slide.slideIn();
    advance(0.2);
    EXPECT_EQ(panel.getPosition(), (engine::Vec2{10, 5}));
    EXPECT_FALSE(panel.hasActions());
}

TEST_F(Sliding, TheShowButtonCanWaitForTheRestAndThePanelCanHideThere) {
    std::vector<bool> rests;
    // An explicit hidden place replaces the one worked out from the width, so the panel ends at
    // (0, 0) and not at -290.
    slide.attach(panel, {.seconds = 0.3,
                         .shownAt = {10, 5},
                         .hiddenAt = engine::Vec2{0, 0},
                         .showButton = showButton,
                         .hideButton = hideButton,
                         .showButtonAtRest = true,
                         .hideAtRest = true,
                         .onRest = [&](bool in) { rests.push_back(in); }});
    slide.slideOut();
    tick(2);
    // With showButtonAtRest neither button is visible during the slide out: one has gone already
    // and the other waits for the panel to arrive.
    EXPECT_FALSE(showButton.isVisible());
    EXPECT_FALSE(hideButton.isVisible());
    EXPECT_TRUE(panel.isVisible());
    advance(0.4);
    EXPECT_TRUE(showButton.isVisible());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.getPosition(), (engine::Vec2{0, 0}));

    slide.slideIn();
    // On the way in nothing waits: the panel has to be visible before it moves, or the slide would
    // not be seen.
    EXPECT_FALSE(showButton.isVisible());
    EXPECT_TRUE(panel.isVisible());
    advance(0.4);
    // Each finished slide reports once, with false for out and true for in.
    EXPECT_THAT(rests, ElementsAre(false, true));
}

TEST_F(Sliding, APanelThatIsGoneOrNeverAttachedIsLeftAlone) {
    SlidingPanel idle;
    // Toggling without a panel is allowed and must not log an error.
    idle.toggle();
    EXPECT_THAT(takeErrors(), IsEmpty());
    {
        SlidingPanel shortLived;
        shortLived.attach(panel, {.shownAt = {10, 5}});
        // The block ends right after this slide starts, so the SlidingPanel is destroyed while the
        // panel lives on in the scene. No action may be left on the panel afterwards.
        shortLived.slideOut();
    }
    advance(0.2);
    EXPECT_FALSE(panel.hasActions());
}

}  // namespace
}  // namespace util::Tools
