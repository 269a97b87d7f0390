/*
 * Checks the character window, whose strip has a tab for the role and one for each open line, and
 * whose page follows the chosen line. Three numberings meet here: tab n belongs to line type n - 1
 * in ExteriorCtrl, showView() takes the tab number, and tab(i) counts positions in the strip from
 * 0. The strip leaves out closed lines, so at level 200 its positions 0 to 3 hold tabs 1, 3, 4 and
 * 5. The tests open the window through InterfaceCtrl or a function id and read the result from the
 * strip, the controllers and the fired events.
 */
#include "data/cfg/ActSrvData.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_308.h"
#include "engine/ui/ListView.h"
#include "game/ViewEvent.h"
#include "game/common/CommonItem.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/interface/InterfaceCtrl.h"
#include "game/openActivity/OpenActivityConst.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::ElementsAre;

// At level 200 the weapon (from 110), the pet (130) and the wings (160) have opened; the mount waits for a task.
constexpr int kLevel = 200;

class CharacterWindow : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", kLevel}});
        peer().clearSent();
    }
    engine::Node& tabs() { return find<engine::ListView>("InterfaceUI/tab_list").getContainer(); }
    size_t tabCount() { return tabs().getChildrenCount(); }
    // The index counts from 0 in strip order and must be below tabCount().
    engine::Node& tab(size_t index) { return *tabs().getChildren()[index]; }
};

TEST_F(CharacterWindow, ShowsTheRoleAndEveryOpenLineAndOpensALineOnItsTab) {
    FuncOpenConfig::open("fun_open_wing_c");
    settle();
    ASSERT_TRUE(isOpen("InterfaceUI"));
    // The role's tab and three open lines.
    EXPECT_EQ(tabCount(), 4u);
    EXPECT_EQ(ExteriorCtrl::instance->getType(), 3) << "the wings on tab 4";
    shot("wings");

    // Position 1 holds tab 3, because tab 2 is missing from the strip; hence line type 2.
    tap(tab(1));
    EXPECT_EQ(ExteriorCtrl::instance->getType(), 2);
    // Moves to another line first, so that the fall back to type 2 can be told from staying put.
    tap(tab(2));
    InterfaceCtrl::instance->showView(6);  // the pet weapon opens at 201
    EXPECT_EQ(ExteriorCtrl::instance->getType(), 2) << "a tab that the strip lacks shows the first open line's";
    EXPECT_TRUE(dynamic_cast<CommonItem&>(LayoutOwner::ownerOf(tab(1))).isSelected());
}

TEST_F(CharacterWindow, TheStripHoldsTheRoleAndTheOpenLinesAndMarksTheFeaturedOne) {
    // The argument is a line type and not a tab number: 4 puts the mark on tab 5. Without a
    // featured line no tab has it.
    const auto tabs = InterfaceCtrl::characterTabs(4);
    EXPECT_THAT(tabs, ElementsAre(CharacterTab{1}, CharacterTab{3}, CharacterTab{4}, CharacterTab{5, true}));
    EXPECT_THAT(InterfaceCtrl::characterTabs(std::nullopt),
                ElementsAre(CharacterTab{1}, CharacterTab{3}, CharacterTab{4}, CharacterTab{5}));
}

TEST_F(CharacterWindow, TheTabOfTheLineThatTodaysAdvanceEventFeaturesCarriesItsMark) {
    // The value starts with 4, the line whose tab must get the mark. The row's id and day are both
    // 1, as is the now sent in U30804 below.
    config::edit(config::ActSrvData).advance = {
        {.base = OPENACTIVITY::ACT_ADVANCE, .id = 1, .day = 1, .type = 2004, .value = {4, 1}}};
    // The event has to span the server's present time, so both its ends are reckoned from that.
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    receive(
        proto::U30802{.type = proto::P30801::kOpening,
                      .list = {{.id = OPENACTIVITY::ACT_ADVANCE, .start_time = now - 600, .end_time = now + 3600}}});
    receive(proto::U30804{.id = OPENACTIVITY::ACT_ADVANCE, .now = 1});
    InterfaceCtrl::instance->showView();
    settle();
    ASSERT_EQ(tabCount(), 4u);
    // The mark is one more child. The neighbouring tab without it serves as the measure, so the
    // test needs no fixed number of children.
    EXPECT_EQ(tab(3).getChildrenCount(), tab(2).getChildrenCount() + 1) << "the wings' tab, line 4, has the mark";
}

TEST_F(CharacterWindow, EachShowingRebuildsTheStripAndAnnouncesItselfWhileHidingTwiceDoesNothing) {
    std::vector<bool> shownViews;
    // Declared after the vector, so it is destroyed before the vector that its listener writes to.
    sys::Scope scope;
    scope.listen(View::IS_SHOW_VIEW, [&](bool shows) { shownViews.push_back(shows); });
    InterfaceCtrl::instance->showView();
    settle();
    EXPECT_EQ(tabCount(), 4u);
    setAttr("role_lev", kLevel + 1);  // the pet weapon opens
    InterfaceCtrl::instance->showView(6);
    EXPECT_EQ(tabCount(), 5u);
    EXPECT_EQ(ExteriorCtrl::instance->getType(), 5);
    InterfaceCtrl::instance->hideView();
    InterfaceCtrl::instance->hideView();
    // Showing an open window announces itself again, which gives two true values; the second
    // hiding adds no further false.
    EXPECT_THAT(shownViews, ElementsAre(true, true, false));
}

TEST_F(CharacterWindow, ShowsAboveTheWindowsOpenedSinceAndOffersItsReturnButton) {
    EXPECT_EQ(InterfaceCtrl::instance->getCloseBtn(), nullptr);
    InterfaceCtrl::instance->showView();
    settle();
    engine::Node& window = *findNode("InterfaceUI");
    engine::Node& layer = *window.getParent();
    // It has the same z-order as the window, so only the order among the siblings decides which is
    // on top.
    engine::Node& later = layer.addChild(engine::make<engine::Node>(), window.getLocalZOrder());
    // Gives the child's position in the layer by comparing addresses; a higher one is drawn later
    // and so lies above.
    const auto place = [&](const engine::Node& child) {
        return std::ranges::find(layer.getChildren(), &child, &engine::Owned<engine::Node>::get) -
               layer.getChildren().begin();
    };
    ASSERT_LT(place(window), place(later));
    InterfaceCtrl::instance->showView();
    // The reference from the first showing is used again: the same node has moved behind its
    // sibling in the list.
    EXPECT_GT(place(window), place(later));
    EXPECT_EQ(InterfaceCtrl::instance->getCloseBtn(), findNode("InterfaceUI/titleFrameNode/returnButton"));
}

TEST_F(CharacterWindow, TheReturnButtonHidesTheWindowWhenNothingExpires) {
    std::vector<bool> shownViews;
    sys::Scope scope;
    scope.listen(View::IS_SHOW_VIEW, [&](bool shows) { shownViews.push_back(shows); });
    InterfaceCtrl::instance->showView(3);
    settle();
    tap("InterfaceUI/titleFrameNode/returnButton");
    EXPECT_FALSE(isOpen("InterfaceUI"));
    // A second round, this time without a tab number, shows that the button still works after the
    // window was hidden and shown again.
    InterfaceCtrl::instance->showView();
    settle();
    tap("InterfaceUI/titleFrameNode/returnButton");
    EXPECT_FALSE(isOpen("InterfaceUI"));
    EXPECT_THAT(shownViews, ElementsAre(true, false, true, false));
}

TEST_F(CharacterWindow, ALinesDotShowsOnItsTabAndOutlastsTheWindow) {
    // Fired before the window is shown, so the dot's state has to be kept outside it. Type 2 is
    // the line at strip position 1.
    sys::fire(ExteriorEvent::EXTERIOR_RED_POINT, 2, true);
    InterfaceCtrl::instance->showView();
    settle();
    EXPECT_FALSE(util::Tools::hasRedPoint(tab(0)));
    EXPECT_TRUE(util::Tools::hasRedPoint(tab(1)));
    // With the window open the change shows at once, without another showing.
    sys::fire(ExteriorEvent::EXTERIOR_RED_POINT, 2, false);
    EXPECT_FALSE(util::Tools::hasRedPoint(tab(1)));
}

TEST_F(CharacterWindow, EveryOpenLineIsAskedForAtEachLevelAndAfterTheTasks) {
    int done = 0;
    sys::Scope scope;
    scope.listen(ExteriorEvent::INIT_DATA_COM, [&] { ++done; });
    setAttr("role_lev", kLevel + 1);  // and the pet weapon opens
    std::vector<int> lines;
    for (const proto::P11000& asked : peer().allSent<proto::P11000>()) lines.push_back(asked.type);
    // Type 1 is still closed and is not asked for; type 5 has just opened with level 201 and is.
    EXPECT_THAT(lines, ElementsAre(2, 3, 4, 5));
    sys::fire(ExteriorEvent::INIT_DATA);
    // The second round asks for the same four lines again: 4 + 4 = 8. Completion is announced once
    // for each round, not for each line.
    EXPECT_EQ(peer().allSent<proto::P11000>().size(), 8u);
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace game
