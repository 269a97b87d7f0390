/*
 * Drives the tab tree, the popup menu and the red dot through real taps and checks what their
 * callbacks report. Each callback appends to a list, so the tests prove both which choices were
 * reported and that nothing else was. Tab choices are written as entry * 100 + child, both counted
 * from 1, so 202 is the second child of the second entry.
 */
#include "engine/ui/ListView.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "util/BtnTree.h"
#include "util/Menu.h"
#include "util/tools/RedPoint.h"

namespace util {
namespace {

using support::tapAt;
using support::tapOn;
using testing::ElementsAre;
using testing::IsEmpty;

class TabTree : public support::EngineTest {
protected:
    // Adds the tree inside the list view's container, whose height the tree adjusts as entries
    // open and close. The callback keeps this fixture's pointer, so the tree must not outlive it.
    BtnTree& addTree(std::optional<int> openIndex) {
        host.setContentSize({200, 200});
        BtnTree::Param param{
            .callback = [this](int entry, int child) { heard.push_back(entry * 100 + child); },
            .triangle = true,
            .bigBtnParam = {.tab_n = "three_tab_n.png", .tab_s = "three_tab_s.png", .size = {200, 50}, .space_y = 10},
            .smallBtnParam = {.tab_n = "tag_2_n.png", .tab_s = "tag_2_s.png", .size = {160, 40}},
        };
        const std::vector<BtnTree::Entry> entries{{"武器", {"剑", "刀", "枪"}}, {"防具", {"盔", "甲"}}, {"其他", {}}};
        return host.getContainer().add<BtnTree>(param, entries, openIndex);
    }

    engine::ListView& host = scene().add<engine::ListView>();
    std::vector<int> heard;
};

TEST_F(TabTree, OpensAtItsIndexAndLaterAtTheFirstRedDot) {
    BtnTree& tree = addTree(202);
    // Sets dots on children 1.3 and 2.1. Entry 1 also lists child 2 with false, which shows no
    // dot.
    tree.setPop({{1, {{2, false}, {3, true}}}, {2, {{1, true}}}});
    tree.open();
    // Asks for 101, but 103 is reported, as the third child is the first in that entry with a red
    // dot. No entry matches 901, so it reports nothing.
    tree.selectBtn(101);
    tree.selectBtn(901);

    EXPECT_THAT(heard, ElementsAre(202, 103));
    EXPECT_TRUE(Tools::hasRedPoint(tree.getBigButton(2)));
    EXPECT_FALSE(Tools::hasRedPoint(tree.getBigButton(3)));
    EXPECT_FALSE(Tools::hasRedPoint(*tree.getDetailBtnList()[0]));
    EXPECT_TRUE(Tools::hasRedPoint(*tree.getDetailBtnList()[2]));
}

TEST_F(TabTree, ExpandsOneEntryAtATimeAndKeepsItsHostAsHigh) {
    BtnTree& tree = addTree({});
    tree.open();
    // Three entries of 50 with 10 between them, and the three children of the open one at 40 each,
    // make 300.
    EXPECT_EQ(host.getInnerContainerSize().height, 3 * 60 + 3 * 40);
    tapOn(*tree.getDetailBtnList()[1]);
    EXPECT_FALSE(tree.getDetailBtnList()[0]->isLatched());
    EXPECT_TRUE(tree.getDetailBtnList()[1]->isLatched());

    // A tap on the open entry folds it and reports nothing.
    tapOn(tree.getBigButton(1));
    EXPECT_THAT(tree.getDetailBtnList(), IsEmpty());
    tapOn(tree.getBigButton(3));
    // Entry 3 has no children and reports itself as 301. A second tap on it adds nothing.
    tapOn(tree.getBigButton(3));
    tapOn(tree.getBigButton(2));
    EXPECT_THAT(heard, ElementsAre(101, 102, 301, 201));
    EXPECT_EQ(tree.getDetailBtnList().back()->getTitleText(), "甲");
    EXPECT_FALSE(tree.getBigButton(1).isLatched());
    EXPECT_EQ(host.getInnerContainerSize().height, 3 * 60 + 2 * 40);
}

using PopUpMenu = support::EngineTest;

TEST_F(PopUpMenu, ReportsTheKeyOfACommandAndClosesOnAnyClick) {
    std::vector<int> heard;
    auto& menu = scene().add<Menu>();
    menu.setClickCallback([&](int key) { heard.push_back(key); });
    // No commands have been given yet, so there is nothing to show and the menu stays hidden.
    menu.open();
    EXPECT_FALSE(menu.isVisible());

    menu.open(Menu::Commands{{1, "升级"}, {2, "替换"}, {3, "卸下"}}, engine::Vec2{1000, 400});
    tapAt({1080, 444});
    menu.open(Menu::Commands{{3, "卸下"}, {2, "替换"}});
    tapAt({1080, 512});
    // Opening without arguments brings back the last commands. The tap in the corner hits none of
    // them, so the menu closes without a report.
    menu.open();
    EXPECT_TRUE(menu.isVisible());
    tapAt({5, 5});
    EXPECT_FALSE(menu.isVisible());
    EXPECT_THAT(heard, ElementsAre(3, 2));
}

using RedPoint = support::EngineTest;

TEST_F(RedPoint, IsNeverDoubledAndStaysHiddenOnABorrowedButton) {
    engine::Node& button = scene().add();
    // A home position with a value marks the button as borrowed, and an empty one, as set below,
    // lifts that.
    button.attach(HomePosition{engine::Vec2{}});
    Tools::addRedPoint(button, true);
    EXPECT_FALSE(Tools::hasRedPoint(button));

    button.attach(HomePosition{});
    // Takes a count as well as a flag. The next call finds the dot already there, so the button
    // still has a single child.
    Tools::addRedPoint(button, 3);
    Tools::addRedPoint(button, true);
    EXPECT_TRUE(Tools::hasRedPoint(button));
    EXPECT_EQ(button.getChildrenCount(), 1);
    Tools::addRedPoint(button, false);
    EXPECT_EQ(button.getChildrenCount(), 0);
}

}  // namespace
}  // namespace util
