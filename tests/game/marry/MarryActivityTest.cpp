#include "data/cfg/DungeonMarryData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_135.h"
#include "game/marry/MarryActivityPanels.h"
#include "game/marry/MarryActivityView.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarryHallScenario.h"
#include "game/marry/MarryTokenTexts.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A panel in place of an activity's own, counting how often it is made.
class TestPanel final : public UITemplate {
public:
    // Being static, the count carries over from one test to the next, so a test must set it to 0
    // before relying on it.
    static inline int made = 0;

protected:
    void init() override {
        // The panel needs some layout to load, and the activity button's own serves.
        _uiPath = "src/data/ui/marry/MarryActivityBtn";
        ++made;
    }
};

class MarryActivities : public MarryHallScenario {
protected:
    void SetUp() override {
        MarryHallScenario::SetUp();
        auto& rows = config::edit(config::MarryData).DATA13;
        rows = {};
        // The levels are the lowest at which each button shows: 99 gives none, 150 the first two,
        // 210 three and 230 all four.
        rows[1] = {.key = "gouliang", .level = 100};
        rows[2] = {.key = "fuben", .level = 150};
        rows[3] = {.key = "child", .level = 200};
        rows[4] = {.key = "toy", .level = 220};
    }

    void openActivities(int level, std::string_view data = {}) {
        // The level is set before the tab opens, so the first list is already built for it.
        setAttr("role_lev", level);
        openTab(MarryTab::kActivity, data);
    }
    static MarryActivityView& tab() { return ctrl().view<MarryActivityView>(); }
    std::vector<std::string> keys() {
        std::vector<std::string> shown;
        for (const auto& row : tab().shownRows()) shown.push_back(row.key);
        return shown;
    }
    std::vector<std::string> captions() {
        std::vector<std::string> shown;
        // Walks the buttons on screen until an index is missing, so unlike keys() it also notices
        // a button drawn too many or too few.
        for (int i = 0; findNode(fmt::format("btnList/{}", i)); ++i)
            shown.push_back(textOf(fmt::format("btnList/{}/tabText_n", i)));
        return shown;
    }
    bool selected(int i) { return isShown(fmt::format("btnList/{}/tab_s", i)); }
    bool dotted(int i) { return isShown(fmt::format("btnList/{}/red_point", i)); }
};

TEST_F(MarryActivities, TheLevelDecidesTheButtonsAndTheTabDataTheChoiceElseTheFirst) {
    openActivities(99);
    EXPECT_TRUE(keys().empty());
    // With no button to choose, the key is empty rather than that of a hidden row.
    EXPECT_EQ(tab().shownKey(), "");
    ctrl().closeView();

    openActivities(210, "child");
    EXPECT_THAT(keys(), ElementsAre("gouliang", "fuben", "child"));
    EXPECT_THAT(captions(),
                ElementsAre(config::lang[MarryTokenTexts::kShowLove], config::lang[MarryTokenTexts::kCoupleDungeon],
                            config::lang[MarryTokenTexts::kChild]));
    EXPECT_TRUE(selected(2));
    EXPECT_EQ(tab().shownKey(), "child");
    ctrl().closeView();

    // A key whose row the level does not allow yet chooses the first.
    openActivities(150, "child");
    EXPECT_EQ(tab().shownKey(), "gouliang");
    EXPECT_TRUE(selected(0));
}

TEST_F(MarryActivities, ALevelRiseAddsTheButtonInItsPlaceAndChoosesTheTabDataAgain) {
    openActivities(210, "fuben");
    tap("btnList/0");
    EXPECT_EQ(tab().shownKey(), "gouliang");
    EXPECT_TRUE(selected(0));
    // Passing 220 adds "toy" and rebuilds the choice: the pick made by hand gives way to "fuben",
    // the tab data, at index 1.
    setAttr("role_lev", 230);
    EXPECT_THAT(keys(), ElementsAre("gouliang", "fuben", "child", "toy"));
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(0));
    EXPECT_EQ(tab().shownKey(), "fuben");

    // Leaving the tab and coming back chooses by the tab data, not by the last pick.
    tap("btnList/3");
    EXPECT_EQ(tab().shownKey(), "toy");
    ctrl().selectedTab(MarryTab::kOverview);
    ctrl().selectedTab(MarryTab::kActivity);
    settle();
    EXPECT_EQ(tab().shownKey(), "fuben");
}

TEST_F(MarryActivities, TheDotFollowsTheCoupleDungeonsFlagAndNeverReachesOtherButtons) {
    setAttr("marry_type", 1);
    openActivities(230);
    EXPECT_FALSE(dotted(1));
    const auto dungeon = static_cast<uint32_t>(config::DungeonMarryData.DATA3.dungeon_id.value);
    // One entry left for the couple's dungeon raises the dot, and a count of 0 clears it again
    // while the tab stays open.
    receive(proto::U13529{.id = dungeon, .count = 1});
    EXPECT_TRUE(dotted(1));
    // The child's and the toy's flags are worked out too, and stay clear; "gouliang" has none.
    EXPECT_FALSE(dotted(0));
    EXPECT_FALSE(dotted(2));
    EXPECT_FALSE(dotted(3));
    receive(proto::U13529{.id = dungeon, .count = 0});
    EXPECT_FALSE(dotted(1));
}

TEST_F(MarryActivities, APanelIsMadeOnceForItsKeyAndClosesWhenAnotherIsChosenOrTheTabCloses) {
    // Registered before the tab opens, since opening chooses the first button and makes its panel
    // at once.
    const MarryActivityRegistration<TestPanel> showLove("gouliang", "");
    const MarryActivityRegistration<TestPanel> dungeon("fuben", "");
    TestPanel::made = 0;
    openActivities(210);
    // Only the chosen key's panel exists; the second is made when its button is first tapped.
    ASSERT_EQ(TestPanel::made, 1);
    // The panel is added to the tab's root last, so it is found as the last child.
    auto* first = dynamic_cast<TestPanel*>(&LayoutOwner::ownerOf(*tab().getRoot()->getChildren().back()));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isOpen());

    tap("btnList/1");
    // The pointer is still read after another panel has been chosen, so a panel left behind must
    // be closed and kept, not destroyed.
    EXPECT_FALSE(first->isOpen());
    EXPECT_EQ(TestPanel::made, 2);
    tap("btnList/0");
    EXPECT_TRUE(first->isOpen()) << "the first panel again, not a new one";
    EXPECT_EQ(TestPanel::made, 2);
    EXPECT_EQ(first->getRoot()->getParent(), tab().getRoot());

    ctrl().closeView();
    settle();
    // The same holds when the hall closes: the panel closes with its tab but must still exist to
    // be asked.
    EXPECT_FALSE(first->isOpen());
}

}  // namespace
}  // namespace game
