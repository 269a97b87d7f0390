/*
 * Exercises four kinds of item list through what can be seen in the frame, not through their inner
 * state. Each fixture holds one list; a test feeds it numbers as records, scrolls, drags or taps
 * it, then compares shown() with the numbers expected at that place. shown() reads the scene tree
 * anew on each call, so it does not matter which item object a list has reused for a row.
 * Callbacks write to heard, which is compared in order.
 */
#include "game/base/list/BaseGrid.h"
#include "game/base/list/ListView.h"
#include "game/base/list/RecyclingList.h"
#include "game/base/list/ScrollView.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "support/NumberItems.h"

namespace util {
namespace {

using engine::Node;
using support::drag;
using support::NumberCell;
using support::NumberRow;
using support::numbers;
using support::tapAt;
using testing::ElementsAre;
using testing::IsEmpty;

/// Items are 100 x 50.
constexpr engine::Rect kFrame{{}, {400, 200}};
// Stands for a cell without data and for a null cell in the grid's listener. Zero has no sign, so
// an empty cell reads the same whether it is selected or not.
constexpr int kEmpty = 0;

// The constructor adds the item layout, and as a base constructor it runs before the derived
// fixtures create their views.
class Lists : public support::EngineTest {
protected:
    Lists() { addContent(support::kNumberItemFile, support::kNumberItemLayout); }

    /// What a player sees in the frame, in reading order. A selected cell's number is negative.
    std::vector<int> shown() {
        // Sorted by place, top first and then left to right. A multimap keeps two items that lie
        // at the same place, so a doubled row shows up as an extra number and does not vanish.
        std::multimap<std::pair<float, float>, int> byPlace;
        collect(scene(), byPlace);
        std::vector<int> result;
        for (const auto& [place, number] : byPlace) result.push_back(number);
        return result;
    }
    // Turns a distance from the top into a container position, as y grows upwards here. With nine
    // rows of 50, 120 from the top is 200 - 450 + 120 = -130. The zero duration lets a test read
    // shown() straight after.
    static void scroll(engine::ScrollView& view, float fromTop) {
        view.scrollTo({0, view.getContentSize().height - view.getInnerContainerSize().height + fromTop}, 0);
    }

    std::vector<int> heard;

private:
    static void collect(const Node& node, std::multimap<std::pair<float, float>, int>& byPlace) {
        // Returns before the children, so a hidden parent hides its whole subtree, as on the
        // screen.
        if (!node.isVisible()) return;
        for (const auto& child : node.getChildren()) collect(*child, byPlace);

        const engine::Rect box = node.getNodeToScreen().bounds({{}, node.getContentSize()});
        // An item's root is recognised by its node name. An item that merely touches the frame's
        // edge has an empty intersection and does not count as shown, which the strict comparisons
        // in the position tests rely on.
        if (node.getName() != "Layer" || box.intersection(kFrame).size.empty()) return;
        const std::pair place{-box.minY(), box.minX()};
        game::LayoutOwner& owner = game::LayoutOwner::ownerOf(node);
        if (const auto* cell = dynamic_cast<NumberCell*>(&owner)) {
            byPlace.emplace(place, cell->getData().value_or(kEmpty) * (cell->isSelect() ? -1 : 1));
        } else {
            // Whatever is not a NumberCell must be a NumberRow; rows have no selection, so their
            // numbers stay positive.
            byPlace.emplace(place, engine::checkedCast<NumberRow>(owner).getParam());
        }
    }

    Layouts _layouts;
};

class PlainList : public Lists {
protected:
    PlainList() {
        list.createView(scene(), kFrame, {.interval = 0});
        list.setSelectEventListener([this](NumberCell& item) { heard.push_back(item.getIndex()); });
    }

    ListView<NumberCell> list;
};

// Item 1 stays the same object when the data grows from two records to four. Shrinking to one
// closes item 4 and takes the surplus out of the root as well, so that no hidden items pile up.
TEST_F(PlainList, ReusesItemsAndClosesTheSurplus) {
    list.setDataList(numbers(2));
    NumberCell* first = list.getItem(1);
    list.setDataList(numbers(4, 11));
    EXPECT_THAT(shown(), ElementsAre(11, 12, 13, 14));
    EXPECT_EQ(list.getItem(1), first);

    NumberCell* last = list.getItem(4);
    list.setDataList(numbers(1, 21));
    EXPECT_THAT(shown(), ElementsAre(21));
    EXPECT_FALSE(last->isOpen());
    EXPECT_EQ(list.getRoot().getItemCount(), 1);
}

// The frame is 200 high with y upwards, so row 2 covers y 100 to 150 and row 3 covers 50 to 100.
// The second tap on row 3 is not reported, and selecting row 4 of three changes nothing.
TEST_F(PlainList, ATapSelectsOnceAndTheSelectionStaysOnItsRowNumber) {
    list.setDataList(numbers(3));
    tapAt({50, 125});
    tapAt({50, 75});
    tapAt({50, 75});
    list.selectToIndex(4);
    EXPECT_THAT(heard, ElementsAre(2, 3));
    EXPECT_THAT(shown(), ElementsAre(1, 2, -3));

    // Row 3 is gone for a moment, yet its number stays selected: when three records come again,
    // the third one, 13, is the selected one.
    list.setDataList(numbers(1));
    list.setDataList(numbers(3, 11));
    EXPECT_THAT(shown(), ElementsAre(11, 12, -13));
    list.setDataList({});
    list.cancelSelect();
    EXPECT_EQ(list.getSelectIndex(), -1);
}

// Two rows take 100 of the 200 units, so there is nowhere to scroll. With nine rows a step moves
// by one row, and scrollToLast goes back to the row before, not to the end of the list. The half
// second lets the movement finish.
TEST_F(PlainList, StepsByAnItemAndNotAtAllWhenEverythingFits) {
    list.setDataList(numbers(2));
    list.scrollToNext();
    advance(0.5);
    EXPECT_THAT(shown(), ElementsAre(1, 2));

    list.setDataList(numbers(9));
    list.scrollToNext();
    advance(0.5);
    EXPECT_THAT(shown(), ElementsAre(2, 3, 4, 5));
    list.scrollToLast();
    advance(0.5);
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3, 4));
}

// Taking the root out of the scene empties the list without a call to the list itself. Record 1
// comes back positive, so the old selection has gone with the old view.
TEST_F(PlainList, StartsAfreshInAViewThatIsClosedAndReopened) {
    list.setDataList(numbers(3));
    list.selectToIndex(1);
    list.getRoot().removeFromParent();
    EXPECT_EQ(list.getItemCount(), 0);

    list.createView(scene(), kFrame);
    tick();
    list.setDataList(numbers(2));
    EXPECT_THAT(shown(), ElementsAre(1, 2));
}

class ScrollList : public Lists {
protected:
    ScrollList() { list.createView(scene(), kFrame, {.maxNum = 4}); }

    ScrollView<NumberCell> list;
};

TEST_F(ScrollList, ShowsTheRightRowsAfterAnyJumpAndReportsEveryStep) {
    // Steps down are kept as positive rows and steps the other way as negative ones, so one vector
    // holds both row and direction.
    list.setScrollCallBack(
        [&](ScrollStep step, int row) { heard.push_back(step == ScrollStep::SCROLLVIEW_DOWN ? row : -row); });
    list.setDataList(numbers(9), true);

    list.getScrollView().jumpToBottom();
    EXPECT_THAT(shown(), ElementsAre(6, 7, 8, 9));
    // The window now covers 120 to 320, which cuts row 3 (100 to 150) and row 7 (300 to 350). Five
    // rows are in sight, and the container holds just those five.
    scroll(list.getScrollView(), 120);
    EXPECT_THAT(shown(), ElementsAre(3, 4, 5, 6, 7));
    EXPECT_THAT(heard, ElementsAre(5, 6, 7, 8, -7, -6));
    EXPECT_EQ(list.getScrollView().getContainer().getChildrenCount(), 5);
}

TEST_F(ScrollList, KeepsItsPlaceThroughAppendsUpdatesAndShrinksButNotAReset) {
    list.setDataList(numbers(20), true);
    scroll(list.getScrollView(), 450);
    // Row 10 starts at 450 and is the top row, so y 125 falls into the second one, row 11.
    tapAt({50, 125});

    list.setDataList(numbers(30));
    EXPECT_THAT(shown(), ElementsAre(10, -11, 12, 13));
    list.setDataList(numbers(30, 101));
    EXPECT_THAT(shown(), ElementsAre(110, -111, 112, 113));
    // Twelve rows reach 600, so the offset of 450 is pulled back to 400. Removing the first record
    // leaves eleven rows, and row 11, still the selected one, now holds 12.
    list.setDataList(numbers(12));
    list.removeItem(1);
    EXPECT_THAT(shown(), ElementsAre(9, 10, 11, -12));
    // The second argument asks for a reset, which goes back to the top; the calls without it kept
    // the place.
    list.setDataList(numbers(30), true);
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3, 4));
    list.setDataList({}, true);
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(list.getItemsMaxTag(), 0);
}

// The item callback runs again when the selected row scrolls back into sight, without a tap. Code
// in that callback must therefore bear being run more than once for one selection.
TEST_F(ScrollList, SelectsTheSelectedRowAgainWhenItComesBack) {
    list.setItemCallBack([&](NumberCell& item) { heard.push_back(item.getIndex()); });
    list.setDataList(numbers(20), true);
    list.setSelect(2);
    scroll(list.getScrollView(), 250);
    EXPECT_THAT(shown(), ElementsAre(6, 7, 8, 9));
    scroll(list.getScrollView(), 0);
    EXPECT_THAT(shown(), ElementsAre(1, -2, 3, 4));
    EXPECT_THAT(heard, ElementsAre(2, 2));
}

// The callback replaces the data while the list is still working through a scroll. The first drag
// moves 250 units, the most that nine rows allow, and the place holds although there are 18 rows
// by then. The second drag goes on to 500, where row 11 is on top.
TEST_F(ScrollList, TakesANewPageFromInsideItsScrollCallback) {
    list.setScrollCallBack([&](ScrollStep, int row) {
        if (row == 8) list.setDataList(numbers(18));
    });
    list.setDataList(numbers(9), true);
    drag({50, 10}, {50, 260});
    EXPECT_THAT(shown(), ElementsAre(6, 7, 8, 9));
    drag({50, 10}, {50, 260});
    EXPECT_THAT(shown(), ElementsAre(11, 12, 13, 14));
}

class Grid : public Lists {
protected:
    Grid() {
        grid.setSelectEventListener([this](NumberCell* cell) { heard.push_back(cell ? cell->getIndex() : kEmpty); });
    }

    BaseGrid<NumberCell> grid;
};

TEST_F(Grid, ATouchOfTenUnitsSelectsAndOneOfElevenDoesNot) {
    grid.createView(scene(), kFrame, {.line = 2});
    grid.setDataList(numbers(40));
    // The cell spans x 50 to 150, so the finger is still on it at 111. It is the distance of 11
    // that rules the touch out, not leaving the cell.
    drag({100, 170}, {111, 170});
    EXPECT_THAT(heard, IsEmpty());
    drag({300, 170}, {310, 170});
    EXPECT_THAT(heard, ElementsAre(2));
    // Forty cells in pairs make 20 lines of 56, which is 1120. Cell 3 opens the second line: down
    // from the top by the margin of 3, one line of 56 and half the cell's height, 25.
    EXPECT_EQ(grid.getItem(3)->root().getPosition(), engine::Vec2(100, 1120 - 3 - 56 - 25));
}

TEST_F(Grid, ShowsTheRightCellsAndTheSelectionAtEveryPosition) {
    grid.createView(scene(), kFrame);
    grid.setDataList(numbers(30));
    grid.selectToIndex(3);

    // Goes down one unit at a time and back up again: position 1 gives offset 1, position 1480
    // gives 1480 and position 2960 gives 0. The furthest offset is 30 * 56 - 200 = 1480.
    for (const int position : numbers(2 * 1480)) {
        const int offset = 1480 - std::abs(position - 1480);
        scroll(grid.getRoot(), static_cast<float>(offset));
        std::vector<int> expected;
        for (const int row : numbers(30)) {
            const int top = 3 + 56 * (row - 1) - offset;
            if (top < 200 && top + 50 > 0) expected.push_back(row == 3 ? -row : row);
        }
        ASSERT_EQ(shown(), expected) << "at " << offset;
    }
    // At most five rows can be in sight at once, as at offset 50, where rows 1 to 5 are. The bound
    // catches a grid that makes a cell for each record.
    EXPECT_LE(grid.getRoot().getContainer().getChildrenCount(), 6);
}

TEST_F(Grid, NewRecordsClearTheMultipleSelectionAndEmptyTheCellsBeyondThem) {
    grid.setMultiSelect(true);
    grid.createView(scene(), kFrame, {.count = 4, .line = 4});
    grid.setDataList(numbers(3));
    // Selecting cell 2 a second time takes it out of the multiple selection again, which leaves 1
    // and 3.
    for (const int index : {1, 2, 3, 2}) grid.selectToIndex(index);
    EXPECT_THAT(shown(), ElementsAre(-1, 2, -3, kEmpty));
    EXPECT_THAT(grid.getMultiSelectList(), ElementsAre(1, 3));

    grid.setDataList(numbers(2, 11));
    EXPECT_THAT(shown(), ElementsAre(11, 12, kEmpty, kEmpty));
}

TEST_F(Grid, ANewCountGoesBackToTheTopAndKeepsASingleSelection) {
    grid.createView(scene(), kFrame);
    grid.setDataList(numbers(30));
    grid.selectToIndex(2);
    grid.getRoot().jumpToBottom();
    // A single selection belongs to the row number, so row 2 is still selected with its new record
    // 102, although the change from 30 to 20 records moved the grid to the top.
    grid.setDataList(numbers(20, 101));
    EXPECT_THAT(shown(), ElementsAre(101, -102, 103, 104));
    grid.setDataList({});
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(Grid, ScrollsSidewaysToo) {
    grid.createView(scene(), kFrame, {.interval = 0, .margin = 0}, engine::ScrollDirection::HORIZONTAL);
    grid.setDataList(numbers(30));
    grid.getRoot().jumpToRight();
    EXPECT_THAT(shown(), ElementsAre(27, 28, 29, 30));
}

class Recycling : public Lists {
protected:
    // The members' initialisers run before this body, so the widget gets its size after the
    // recycling is attached but before any rows come.
    Recycling() { view.setContentSize(kFrame.size); }

    engine::ListView& view = scene().add<engine::ListView>();
    RecyclingList<NumberRow>& list = Tools::listViewOptimize<NumberRow>(view, 5);
};

TEST_F(Recycling, SixTemplatesShowAHundredRowsRightAtEveryPosition) {
    view.setItemsMargin(5);
    list.initItems(numbers(100));

    // The last offset is 100 * 50 + 99 * 5 - 200 = 5295, a multiple of 3, so the loop does reach
    // the very end.
    for (int offset = 0; offset <= 5295; offset += 3) {
        scroll(view, static_cast<float>(offset));
        std::vector<int> expected;
        for (const int row : numbers(100)) {
            const int top = 55 * (row - 1) - offset;
            if (top < 200 && top + 50 > 0) expected.push_back(row);
        }
        ASSERT_EQ(shown(), expected) << "at " << offset;
    }
    EXPECT_EQ(view.getContainer().getChildrenCount(), 6);
    EXPECT_EQ(list.getItems().back()->getIndex(), 100);
}

// Rows count from 1, and the value comes before the row in insertItem and updateItem. A row
// outside the list, such as 5 of four or 0, is ignored.
TEST_F(Recycling, EditsRowsInPlace) {
    list.initItems(numbers(3));
    list.insertItem(10, 1);
    list.updateItem(30, 4);
    list.updateItem(99, 5);
    EXPECT_THAT(shown(), ElementsAre(10, 1, 2, 30));
    list.deleteItem(2);
    list.deleteItem(0);
    EXPECT_THAT(shown(), ElementsAre(10, 2, 30));

    for (const int row : numbers(20, 101)) list.addItem(row);
    EXPECT_THAT(shown(), ElementsAre(10, 2, 30, 101));
    view.jumpToBottom();
    // Three rows and twenty more make 23, so this takes away the last one, 120, while the view
    // stands at the end. The rows move up to fill the frame and leave no gap.
    list.deleteItem(23);
    EXPECT_THAT(shown(), ElementsAre(116, 117, 118, 119));
    EXPECT_EQ(view.getContainer().getChildrenCount(), 6);

    list.initItems(numbers(50));
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3, 4));
}

TEST_F(Recycling, RunsSidewaysAndEndsWithItsWidget) {
    view.setDirection(engine::ScrollDirection::HORIZONTAL);
    list.initItems(numbers(100));
    // The widget counts its items from 0, so 49 is row 50.
    view.jumpToItem(49, {}, {});
    EXPECT_THAT(shown(), ElementsAre(50, 51, 52, 53));

    const engine::Handle<NumberRow> item = list.getItems().front();
    view.removeFromParent();
    // The item closes at once with its widget, but the object lasts until the next frame, so the
    // handle turns false only after the tick.
    EXPECT_FALSE(item->isOpen());
    tick();
    EXPECT_FALSE(item);
}

}  // namespace
}  // namespace util
