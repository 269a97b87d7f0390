/*
 * Exercises the shared tab pages, the strip whose tabs open a row, the lone tab button and the
 * power label. Widgets are added to the UI layer, tapped or filled, and then compared with exact
 * positions or with what their callbacks put into one shared list. The page test supplies its own
 * factory and counts its calls, which tells a kept page from one made again.
 */
#include "game/common/CommonHorizonTab.h"
#include "game/common/CommonPower.h"
#include "game/common/PlayerRow.h"
#include "game/common/RoundBtn.h"
#include "game/common/WindowTabs.h"
#include "game/skill/SkillIcon.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

using testing::ElementsAre;

class SharedWidgets : public support::InGame {
protected:
    template <class T, class... Param>
    T& add(Param... param) {
        T& added = addTemplate<T>(sys::LayerManager::instance->getUILayer(), param...);
        added.root().setPosition(200, 300);
        return added;
    }

    std::vector<int> chosen;
};

TEST_F(SharedWidgets, WindowTabsMakeEachPageOnceAndShowOnlyTheChosenOne) {
    engine::Node& holder = sys::LayerManager::instance->getUILayer();
    WindowTabs pages;
    int made = 0;
    const auto make = [&]() -> UITemplate& {
        ++made;
        return addTemplate<PlayerRow>(holder);
    };
    // show() answers whether the page was already there. It calls the factory only when it was
    // not, so three calls for two numbers make two pages.
    EXPECT_FALSE(pages.show(1, make));
    EXPECT_FALSE(pages.show(2, make));
    EXPECT_TRUE(pages.show(1, make)) << "kept, not made again";
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pages.shown(), 1);
    ASSERT_NE(pages.page<PlayerRow>(2), nullptr);
    EXPECT_TRUE(pages.page<PlayerRow>(1)->root().isVisible());
    EXPECT_FALSE(pages.page<PlayerRow>(2)->root().isVisible());
    EXPECT_EQ(pages.page<CommonPower>(1), nullptr) << "a page of another type";
    EXPECT_EQ(pages.page<PlayerRow>(3), nullptr);

    // The page's node is taken away behind the back of WindowTabs. After a tick it must notice
    // that and call the factory again instead of showing a node that is gone.
    pages.page<PlayerRow>(2)->root().removeFromParent();
    tick();
    EXPECT_FALSE(pages.show(2, make)) << "a page that has gone is made again";
    EXPECT_EQ(made, 3);
    EXPECT_FALSE(pages.page<PlayerRow>(1)->root().isVisible());

    // Clearing forgets the pages as well as the chosen number, so page 1 is no longer found.
    pages.clear();
    EXPECT_EQ(pages.shown(), WindowTabs::kNone);
    EXPECT_EQ(pages.page<PlayerRow>(1), nullptr);
}

TEST_F(SharedWidgets, AStripOpensItsRowBehindTheSelectedTab) {
    const HorizonTabRow::Button icon{[](engine::Node& row) -> TabItem& { return addTemplate<SkillIcon>(row); }, -10};
    auto& strip = add<CommonHorizonTab>();
    strip.showList({{"甲"}, {"乙", {icon, icon}}, {"丙"}}, [&](int index, TabItem&) { chosen.push_back(index); },
                   {.size = {1070, 130}});
    const auto& tabs = strip.node("tabNode").getChildren();
    // Filling the strip reports nothing by itself; a choice takes a tap.
    EXPECT_THAT(chosen, testing::IsEmpty());

    // The second tap hits the tab that is already open and must neither close its row nor report
    // again: these two taps and the later one on an icon leave two entries.
    for (int taps = 0; taps < 2; ++taps) tap(*tabs[1]->findChild("layerout"));
    EXPECT_EQ(strip.node("listView").getBoundingBox(), (engine::Rect{{122, 0}, {887, 130}}));
    // The opened row covers x from 122 to 122 + 887 = 1009, and the third tab moves beyond it to
    // 1034.5.
    EXPECT_EQ(tabs[2]->getPosition().x, 122 + 887 + 25.5f);
    EXPECT_EQ(strip.getAllBtn().at(1)->root().getPosition().x, 110);

    tap(strip.getAllBtn().at(1)->node("layout"));
    EXPECT_THAT(chosen, ElementsAre(1, 2));
    EXPECT_FALSE(strip.getAllBtn().at(0)->isSelected());
}

TEST_F(SharedWidgets, ALoneTabReportsEveryTap) {
    auto& tab = add<RoundBtn>(RoundBtnParam{.tab = 4,
                                            .callback = [&](int value) { chosen.push_back(value); },
                                            .picres = "res/newui/skill.csprite",
                                            .pic_n = "tab1",
                                            .pic_s = "tab2"});
    // Unlike a tab in the strip, a lone one reports its number again when tapped while selected.
    for (int taps = 0; taps < 2; ++taps) tap(tab.node("Panel_1"));
    EXPECT_THAT(chosen, ElementsAre(4, 4));
    EXPECT_TRUE(tab.node("tab_s").isVisible());
}

TEST_F(SharedWidgets, ThePowerLabelIsCentredOrGrowsRight) {
    const struct {
        int64_t value;
        PowerStyle style;
        float panelX, glowX, glowWidth;
        // An empty gainX means that the gain panel must be hidden, not that its position is left
        // unchecked.
        std::optional<float> gainX;
    } cases[] = {
        {12345, {}, -17.5, 0, 185, {}},
        {12345, {.growsRight = true}, 0, 17.5, 185, {}},
        {1000, {.added = 50}, -44, 0, 248, 56},
        {1000, {.growsRight = true, .added = 50}, 0, 49, 238, 100},
        {1000, {.gap = 0, .arrowOnly = true}, -7.5, 0, 165, 82.5},
    };
    // One label serves all cases in turn, so each style also has to undo the one before it. The
    // single child under effNode shows that glows don't pile up.
    auto& label = add<CommonPower>();
    for (const auto& [value, style, panelX, glowX, glowWidth, gainX] : cases) {
        label.setNum(value, style);
        const engine::Node& gain = label.node("addPanel");
        EXPECT_EQ(label.node("panel").getPosition().x, panelX);
        EXPECT_EQ(label.node("effNode").getPosition().x, glowX);
        // The glow is stretched from a width of 270: 185 needs a scale of about 0.685.
        EXPECT_FLOAT_EQ(label.node("effNode").getScale().x, glowWidth / 270);
        EXPECT_EQ(gain.isVisible() ? std::optional(gain.getPosition().x) : std::nullopt, gainX);
        EXPECT_EQ(label.node("effNode").getChildrenCount(), 1u);
    }
}

}  // namespace
}  // namespace game
