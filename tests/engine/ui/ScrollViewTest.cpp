/*
 * Scrolls lists, plain views and pages by drag, flick, wheel and code, then checks the offsets
 * they reach and the events they report. The scroll offset grows from 0 at the top, while the
 * inner container's y rises from a negative value to 0 at the bottom. Movement after a release,
 * glides and layout changes need ticks, so the tests let time pass before reading the result. Pads
 * write their name to a log when tapped, which shows what lies under a point.
 */
#include "engine/input/TouchFixture.h"
#include "engine/ui/PageView.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ticks that are enough for coasting, bouncing or turning a page to finish.
constexpr int kUntilRest = 120;

class Scrolling : public TouchFixture {
protected:
    template <class T>
    T& addView() {
        auto& view = place<T>(scene(), {{}, {200, 300}});
        // Counts events by kind across the views made here; a view placed directly is not counted.
        view.addEventListener([this](Widget&, WidgetEvent event) { ++heard[event]; });
        return view;
    }
    ListView& addList(int rows) {
        auto& list = addView<ListView>();
        list.setItemsMargin(10);
        // Rows of 90 with a margin of 10 repeat every 100 units. Ten rows are 990 high and scroll
        // by 690 in a view of 300, and at the top row 1 covers y 110 to 200.
        for (int i = 0; i < rows; ++i) addPad(list.getContainer(), std::to_string(i), {{}, {200, 90}});
        return list;
    }

    std::map<WidgetEvent, int> heard;
};

TEST_F(Scrolling, TakesOverATouchBeyondTenUnits) {
    ListView& list = addList(10);
    drag({50, 150}, {50, 160});
    EXPECT_THAT(takeLog(), ElementsAre("1"));
    EXPECT_EQ(list.getCurSelectedIndex(), 1);
    EXPECT_EQ(list.getScrollOffset().y, 0);

    drag({50, 150}, {50, 161});
    EXPECT_THAT(log, IsEmpty());
    // Once taken over, the touch scrolls by its whole way, including the ten units that were
    // waited for.
    EXPECT_EQ(list.getScrollOffset().y, 11);
    EXPECT_EQ(heard[WidgetEvent::ON_SELECTED_ITEM_END], 1);
}

TEST_F(Scrolling, GoesOnWhenTheTouchedItemIsRemoved) {
    ListView& list = addList(10);
    touches().press({50, 50});
    // The finger is on row 2, which goes away under it; the list has to keep the touch itself.
    list.removeItem(2);
    tick(1);
    touches().move({50, 250});
    EXPECT_EQ(list.getScrollOffset().y, 200);
}

TEST_F(Scrolling, CoastsAfterAFlickAndStopsAtTheEnd) {
    ListView& list = addList(10);
    flick({50, 50}, {50, 250});
    tick(kUntilRest);
    EXPECT_EQ(list.getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_EQ(heard[WidgetEvent::SCROLL_TO_BOTTOM], 1);
    EXPECT_EQ(heard[WidgetEvent::AUTOSCROLL_ENDED], 1);
}

TEST_F(Scrolling, BouncesBackFromBeyondEitherEnd) {
    ListView& list = addList(10);
    list.setBounceEnabled(true);
    drag({50, 250}, {50, 150});
    // Beyond an end the content follows at half the finger's way: 100 becomes 50.
    EXPECT_EQ(list.getScrollOffset().y, -50);
    tick(kUntilRest);
    EXPECT_EQ(list.getScrollOffset().y, 0);

    flick({50, 50}, {50, 250});
    tick(kUntilRest);
    EXPECT_EQ(list.getInnerContainerPosition().y, 0);
}

TEST_F(Scrolling, JumpsAndGlidesToExactPlacesWithinTheRange) {
    auto& view = addView<ScrollView>();
    view.setInnerContainerSize({0, 1300});
    EXPECT_EQ(view.getInnerContainerPosition(), Vec2(0, -1000));
    view.jumpToPercentVertical(25);
    // A quarter of the range, which is 1300 - 300 = 1000.
    EXPECT_EQ(view.getScrollOffset().y, 250);
    view.resizeInnerContainer({0, 2300});
    // Resizing keeps the distance from the top, not the percentage.
    EXPECT_EQ(view.getScrollOffset().y, 250);

    // 140 percent is held to the end of the range, 2300 - 300 = 2000.
    view.scrollToPercentVertical(140, 0.4f);
    tick(9);
    EXPECT_GT(view.getScrollOffset().y, 1500) << "eased: most of the way in half the time";
    EXPECT_LT(view.getScrollOffset().y, 2000);
    tick(10);
    EXPECT_EQ(view.getScrollOffset().y, 2000);

    view.resizeInnerContainer({0, 100});
    // Content shorter than the view leaves nothing to scroll.
    EXPECT_EQ(view.getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(Scrolling, OfNestedViewsGoesToTheOneThatMovesThatWay) {
    ListView& outer = addList(10);
    auto& strip = place<ScrollView>(*outer.getItem(1), {{}, {200, 90}});
    strip.setDirection(ScrollDirection::HORIZONTAL);
    strip.setInnerContainerSize({900, 90});

    // Mostly sideways, so the strip takes it and ignores the 5 units upwards; the next drag is
    // mostly upwards and goes past the strip to the list.
    drag({150, 150}, {50, 155});
    EXPECT_EQ(strip.getScrollOffset(), Vec2(100, 0));
    drag({150, 150}, {145, 180});
    EXPECT_EQ(strip.getScrollOffset(), Vec2(100, 0));
    EXPECT_EQ(outer.getScrollOffset(), Vec2(0, 30));
    EXPECT_EQ(heard[WidgetEvent::ON_SELECTED_ITEM_END], 0);
}

TEST_F(Scrolling, FollowsTheWheelUnlessCovered) {
    ListView& list = addList(10);
    touches().wheel({50, 50}, {0, -1});
    // Comes before the first step has moved anything, and the two still add up to 200.
    touches().wheel({50, 50}, {0, -1});
    tick(kUntilRest);
    EXPECT_EQ(list.getScrollOffset().y, 200);

    addPad(scene(), "dialog");
    touches().wheel({50, 50}, {0, -1});
    tick(kUntilRest);
    EXPECT_EQ(list.getScrollOffset().y, 200);
}

TEST_F(Scrolling, AListKeepsItsItemsInOrderThroughInsertionsAndResizing) {
    ListView& list = addList(2);
    // The pad is made in the scene only to be detached and handed to the list.
    list.insertCustomItem(addPad(scene(), "between", {{}, {200, 90}}).detach(), 1);
    addPad(list.getContainer(), "last", {{}, {200, 90}});
    EXPECT_THAT(tap({50, 150}), ElementsAre("between"));
    EXPECT_THAT(tap({50, 50}), ElementsAre("1"));

    list.getItem(0)->setContentSize({200, 490});
    tick(1);
    // 490 + 3 * 90 + 3 * 10, once a tick has laid the list out again.
    EXPECT_EQ(list.getInnerContainerSize().height, 790);
    // Asks for item 1's top at the view's top. That is 500 down while the range ends at 490, and y
    // 50 lies on the last row either way.
    list.jumpToItem(1, {0, 1}, {0, 1});
    EXPECT_THAT(tap({50, 50}), ElementsAre("last"));
}

TEST_F(Scrolling, PagesComeToRestOnAPage) {
    auto& pages = addView<PageView>();
    for (int i = 0; i < 3; ++i) pages.addPage();
    const auto restingPage = [&] {
        tick(kUntilRest);
        EXPECT_EQ(pages.getScrollOffset().x, 200 * pages.getCurrentPageIndex());
        return pages.getCurrentPageIndex();
    };

    // 70 of 200 is less than half a page and falls back, 130 turns it. The flick of 30 turns by
    // its speed alone, and the last page has none after it, so TURNING is heard twice.
    drag({190, 50}, {120, 50});
    EXPECT_EQ(restingPage(), 0);
    drag({190, 50}, {60, 50});
    EXPECT_EQ(restingPage(), 1);
    flick({190, 50}, {160, 50});
    EXPECT_EQ(restingPage(), 2);
    flick({190, 50}, {20, 50});
    EXPECT_EQ(restingPage(), 2);
    EXPECT_EQ(heard[WidgetEvent::TURNING], 2);
}

}  // namespace
}  // namespace engine
