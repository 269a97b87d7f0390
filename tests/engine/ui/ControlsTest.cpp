/*
 * Drives buttons, check boxes and sliders with simulated touches and checks what they draw, how
 * large they are and which events they report. Listeners collect events in a vector, so the order
 * and the absence of extra events are tested too. Touches are given in scene units, with the
 * controls placed so that positions turn into simple percentages.
 */
#include "engine/input/TouchFixture.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/Sheets.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Controls = TouchFixture;
using enum WidgetEvent;

TEST_F(Controls, AButtonSwellsAndTurnsGreyForWantOfFrames) {
    addContent("res/b.csprite", support::plainSheet({{"up", {100, 50}}, {"down", {100, 50}}, {"off", {100, 50}}}));
    auto& button = scene().add<Button>();
    button.setPosition(200, 200);
    button.loadCSpriteNormal("res/b.csprite", "up");
    // Draws a new frame at each call and measures its first quad, so the button has to be the
    // first thing drawn.
    const auto drawnWidth = [&] {
        const auto& quad = engine().draw().getQuads()[0];
        return quad[1].position.x - quad[0].position.x;
    };
    const auto drawnGrey = [&] { return engine().draw().getCommands()[0].grey; };

    touches().press({200, 200});
    EXPECT_GT(drawnWidth(), 100);
    // The touch is still down here: a frame loaded for the current state shows at once and ends
    // the swelling.
    button.loadCSpritePressed("res/b.csprite", "down");
    EXPECT_EQ(drawnWidth(), 100);
    EXPECT_EQ(button.getPicture().getFrameName(), "down");

    button.setEnabled(false);
    EXPECT_TRUE(drawnGrey());
    // Grey only stands in for a disabled frame, so loading one brings the colours back.
    button.loadCSpriteDisabled("res/b.csprite", "off");
    EXPECT_FALSE(drawnGrey());
    EXPECT_EQ(button.getPicture().getFrameName(), "off");
}

TEST_F(Controls, AreAsLargeAsTheirFrameUntilGivenASize) {
    addContent("res/b.csprite", support::plainSheet({{"small", {10, 10}}, {"large", {80, 40}}}));
    auto& button = scene().add<Button>();
    button.loadCSpriteNormal("res/b.csprite", "small");
    EXPECT_EQ(button.getContentSize(), Size(10, 10));

    // Setting a size, even the one it already has, stops the button from following its frame.
    button.setContentSize({10, 10});
    button.loadCSpriteNormal("res/b.csprite", "large");
    EXPECT_EQ(button.getContentSize(), Size(10, 10));
    // Despite the name, true makes the button follow its frame again, and at once.
    button.ignoreContentAdaptWithSize(true);
    EXPECT_EQ(button.getContentSize(), Size(80, 40));
}

TEST_F(Controls, ACheckBoxReportsThePlayersChangesOnly) {
    auto& box = place<CheckBox>(scene(), {{}, {40, 40}});
    std::vector<WidgetEvent> events;
    box.addEventListener([&](Widget&, WidgetEvent event) { events.push_back(event); });

    box.setSelected(true);
    tap({20, 20});
    // Released at x 90, outside the box of 40, so it changes nothing. Setting the state from code
    // is silent as well, which leaves the events of the two taps.
    drag({20, 20}, {90, 20});
    tap({20, 20});
    EXPECT_THAT(events, ElementsAre(UNSELECTED, SELECTED));
}

TEST_F(Controls, ASliderKeepsItsTouchOutsideItselfAndInsideAScrollView) {
    auto& view = place<ScrollView>(scene(), {{}, {400, 300}});
    view.setInnerContainerSize({400, 900});
    // From the bottom the view has room to follow a finger moving down. At the top it would stay
    // still in any case, and the last check would prove nothing.
    view.jumpToBottom();
    auto& slider = place<Slider>(view.getContainer(), {{100, 100}, {200, 20}});
    std::vector<WidgetEvent> events;
    slider.addEventListener([&](Widget&, WidgetEvent event) { events.push_back(event); });

    touches().press({150, 110});
    // The press itself moves the ball: (150 - 100) / 200 is 25 percent.
    EXPECT_EQ(slider.getPercent(), 25);
    // Past the right end the value stops at 100. The finger also moves 90 down, far enough for a
    // scroll view to take the touch over.
    touches().move({390, 20});
    touches().release({390, 20});
    EXPECT_EQ(slider.getPercent(), 100);
    EXPECT_THAT(events, ElementsAre(SLIDE_BEGAN, PERCENT_CHANGED, PERCENT_CHANGED, SLIDE_ENDED));
    EXPECT_EQ(view.getInnerContainerPosition().y, 0);
}

TEST_F(Controls, ASliderWhoseTouchIsTakenAwayReportsACancelAndKeepsItsBall) {
    auto& slider = place<Slider>(scene(), {{100, 100}, {200, 20}});
    std::vector<WidgetEvent> events;
    slider.addEventListener([&](Widget&, WidgetEvent event) { events.push_back(event); });

    touches().press({150, 110});
    touches().move({250, 110});
    touches().cancelAll();
    // (250 - 100) / 200 is 75 percent, and the cancel does not go back to the value before the
    // touch.
    EXPECT_EQ(slider.getPercent(), 75);
    EXPECT_THAT(events, ElementsAre(SLIDE_BEGAN, PERCENT_CHANGED, PERCENT_CHANGED, SLIDE_CANCELED));
}

}  // namespace
}  // namespace engine
