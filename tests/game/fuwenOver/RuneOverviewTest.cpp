/*
 * Checks the rune overview, where each layer shows one slot of the worn pieces across the holes,
 * and the menus that lead to places where runes are found. A test enters at a chosen level, since
 * the level decides which layers open and which places a menu offers, and puts on pieces before it
 * opens the page. It then taps layers or links and reads cells, power and menu buttons back from
 * the screen. The last test reaches the same page through a window of its own instead of the
 * common container.
 */
#include <gmock/gmock.h>

#include "data/cfg/AttrData.h"
#include "data/cfg/FunOpenData.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/common/CommonCtrl.h"
#include "game/common/GameItem.h"
#include "game/equip/ForgeFixture.h"
#include "game/fuwenOver/FuwenOverCtrl.h"
#include "game/fuwenOver/FuwenOverItem.h"
#include "game/fuwenOver/FuwenOverJumpMenu.h"
#include "game/fuwenOver/FuwenOverView.h"
#include "support/Finger.h"
#include "util/tools/Attributes.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kHoleThreeRune = 7030101;       // type 703: hole 3, first slot
constexpr int kHoleThreeThirdRune = 7230101;  // type 723: hole 3, third slot

class RuneOverview : public ForgeScenario {
protected:
    // Only boots: the tests enter the world themselves through enterAt, each at the level it is
    // about.
    void SetUp() override { boot(); }
    void enterAt(int level) {
        // With the tabs open from level 1, even a role of level 99 reaches the page, and what
        // remains to be tested are the levels of the layers and places. This must happen before
        // the role enters.
        for (const config::ContainerTab& tab : config::FunOpenData.DATA5.at("fun_open_fuwen")) {
            static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[tab.tab]) = {config::UnlockType::Level,
                                                                                              1};
        }
        enterWorld({{"role_lev", level}});
        peer().clearSent();
    }
    void openOverview() {
        CommonCtrl::instance->openContainer("FuwenOverItem");
        settle();
    }
    static FuwenOverItem& page() { return FuwenOverCtrl::instance->view<FuwenOverItem>(); }
    static proto::ItemAttr attack(uint32_t value) {
        // The number comes from the same mapping that the expected power is computed with, so both
        // sides speak of one attribute.
        return {.target = proto::fit(config::AttrData.mapping.at("dmg").number), .value = value};
    }
    GameItem& cell(int hole) { return getClass<GameItem>(find(fmt::format("FuwenOverUI/item{}", hole))); }

    /// The acquisition link that stands in place of a hole's label.
    engine::RichText* linkOf(int hole) {
        // Takes the first rich text among the panel's direct children. A hole without one gives
        // null, which the callers check.
        for (const auto& child : find(fmt::format("FuwenOverUI/panelItem{}", hole)).getChildren()) {
            if (auto* rich = dynamic_cast<engine::RichText*>(child.get())) return rich;
        }
        return nullptr;
    }
    /// The holes whose acquisition link shows.
    std::vector<int> holesWithLinksShown() {
        std::vector<int> holes;
        for (int hole = 1; hole <= FuwenOverItem::kHoles; ++hole) {
            // A link can exist and yet be hidden, as on the layers above the first, so both
            // conditions are needed.
            if (const engine::RichText* link = linkOf(hole); link && link->isVisibleInTree()) holes.push_back(hole);
        }
        return holes;
    }
    /// Taps the acquisition link of a hole and gives the menu's buttons from the top down.
    std::vector<std::string> menuOf(int hole) {
        engine::RichText* link = linkOf(hole);
        // The marker makes the comparison fail with a readable text instead of following a null
        // pointer.
        if (!link) return {"no link"};
        // The link is looked up by the hole's number, and `value` throws if the text holds no such
        // link. The position found is local to the text and has to be converted before the tap.
        support::tapAt(link->convertToWorldSpace(link->findLink(std::to_string(hole)).value()));
        settle();
        std::vector<std::pair<float, std::string>> buttons;
        for (const auto& child : find("MenuUI/panelMenu").getChildren()) {
            auto* button = dynamic_cast<engine::Button*>(child.get());
            // Heights grow upwards, so they are negated to let an ascending sort run from the top
            // down: buttons at 90 and 40 become -90 and -40, and the one at 90 comes first.
            if (button && button->isVisible()) buttons.emplace_back(-button->getPosition().y, button->getTitleText());
        }
        std::ranges::sort(buttons);
        std::vector<std::string> titles;
        for (auto& [height, title] : buttons) titles.push_back(std::move(title));
        return titles;
    }
    void closeMenu() {
        // A tap outside the menu closes it. The frames after it let the menu go before the next
        // link is tapped.
        support::tapAt({640, 700});
        tick(10);
    }
};

TEST_F(RuneOverview, EachHolesMenuOffersThePlacesOfItsRunesThatTheLevelAllowsFromTheTopDown) {
    enterAt(145);
    openOverview();
    EXPECT_THAT(menuOf(1), ElementsAre("秘境", "妖兽", "魔境"));
    shot("menu");
    closeMenu();
    EXPECT_FALSE(isOpen("MenuUI"));
    for (const int hole : {3, 4, 8}) {
        EXPECT_THAT(menuOf(hole), ElementsAre("符文寻宝")) << hole;
        closeMenu();
    }
    // The right column's menus open to its left, inside the screen.
    menuOf(8);
    EXPECT_LT(find("MenuUI/panelMenu").getPosition().x, find("FuwenOverUI/panelItem8").getPosition().x);
}

TEST_F(RuneOverview, AtOneFortyHoleOnesMenuHasTwoOfItsThreePlacesAndHoleThreeItsOne) {
    // 妖兽 is missing here but offered at 145, so the two tests together place its level above 140
    // and no higher than 145.
    enterAt(140);
    openOverview();
    EXPECT_THAT(menuOf(1), ElementsAre("秘境", "魔境"));
    closeMenu();
    // Holes 3, 4 and 8 offer their one place from level 130.
    EXPECT_THAT(menuOf(3), ElementsAre("符文寻宝"));
}

TEST_F(RuneOverview, BelowTheLevelOfEveryPlaceOfHoleOneItsMenuIsAnEmptyFrame) {
    // One level below the 140 at which two of the places are offered, so this also pins their
    // level from beneath.
    enterAt(139);
    openOverview();
    EXPECT_THAT(menuOf(1), testing::IsEmpty());
    ASSERT_TRUE(isOpen("MenuUI"));
    // Without buttons the frame is only as high as its padding. The menu still opens, so an empty
    // list must not break its layout.
    EXPECT_EQ(find("MenuUI/panelMenu").getContentSize().height, FuwenOverJumpMenu::kPadding);
}

TEST_F(RuneOverview, ALayerShowsTheRunesOfItsSlotInTheirHolesWithTheirPowerAndALockedLayerRefuses) {
    // Layer n opens at n x 100, so 300 is just enough for the third.
    enterAt(300);
    // A piece's position is its hole and a rune's slot is its layer. This piece fills hole 3 on
    // layers 1 and 3 and leaves layer 2 empty; the values 40 and 90 differ so that the power tells
    // the layers apart.
    wear({{.pos = 3,
           .base_id = kFirstTierPiece + 3,
           .runes = {{1, attack(40)}, {3, attack(90)}},
           .runeIds = {{1, kHoleThreeRune}, {3, kHoleThreeThirdRune}}}});
    openOverview();
    EXPECT_EQ(page().maxTag(), 3);
    ASSERT_TRUE(cell(3).getData());
    EXPECT_EQ(cell(3).getData()->base_id, kHoleThreeRune);
    EXPECT_FALSE(cell(1).getData());
    // Remembered so that the return to the first layer can be checked to bring back exactly these
    // links.
    const std::vector<int> linkedHoles = holesWithLinksShown();
    EXPECT_THAT(linkedHoles, testing::Contains(1));

    tap("FuwenOverUI/panelTag3");
    EXPECT_EQ(page().curTag(), 3);
    ASSERT_TRUE(cell(3).getData());
    EXPECT_EQ(cell(3).getData()->base_id, kHoleThreeThirdRune);
    // Only the shown layer counts: the power is that of 90, not of 40 + 90 = 130.
    const int64_t power = util::Tools::getPower(config::AttrData.mapping.at("dmg").number, 90);
    // An expected power of 0 would also match a page that adds up nothing, as the empty second
    // layer does.
    EXPECT_GT(power, 0);
    EXPECT_EQ(textOf("FuwenOverUI/powPanel/powerNumber"), std::to_string(power));
    // The links are the first layer's.
    EXPECT_THAT(holesWithLinksShown(), testing::IsEmpty());
    shot("third layer");

    // This layer is open but holds no rune, so the tap succeeds, the cell empties and the power
    // falls to 0.
    tap("FuwenOverUI/panelTag2");
    EXPECT_FALSE(cell(3).getData());
    EXPECT_EQ(textOf("FuwenOverUI/powPanel/powerNumber"), "0");
    EXPECT_THAT(holesWithLinksShown(), testing::IsEmpty());

    tap("FuwenOverUI/panelTag1");
    ASSERT_TRUE(cell(3).getData());
    EXPECT_EQ(cell(3).getData()->base_id, kHoleThreeRune);
    EXPECT_EQ(textOf("FuwenOverUI/powPanel/powerNumber"),
              std::to_string(util::Tools::getPower(config::AttrData.mapping.at("dmg").number, 40)));
    EXPECT_EQ(holesWithLinksShown(), linkedHoles);
}

TEST_F(RuneOverview, TheLayersOpenByTheRawLevelSoThatTheFirstOpensAtOneHundredAndNoneBelow) {
    // Slot 1 opens at step 1, which the inlay tab reaches only at level 101; the overview counts 1 x 100 <= 100.
    enterAt(100);
    openOverview();
    EXPECT_EQ(page().maxTag(), 1);
    // The second layer needs 2 x 100 = 200, so the tap brings a notice and the first layer stays
    // current.
    tap("FuwenOverUI/panelTag2");
    tick(12);
    EXPECT_THAT(textOf("center_notice_box"), HasSubstr("该符文层尚未开启"));
    EXPECT_EQ(page().curTag(), 1);
}

TEST_F(RuneOverview, BelowTheFirstLayersLevelEveryLayerRefusesAndTheFirstStaysShown) {
    enterAt(99);
    openOverview();
    // 1 x 100 is more than 99, so no layer is open, yet the current one is still 1. Code that uses
    // both must not take the current layer for an open one.
    EXPECT_EQ(page().maxTag(), 0);
    tap("FuwenOverUI/panelTag1");
    tick(12);
    EXPECT_THAT(textOf("center_notice_box"), HasSubstr("该符文层尚未开启"));
    EXPECT_EQ(page().curTag(), 1);
    EXPECT_TRUE(isShown("FuwenOverUI/tag1_s"));
}

TEST_F(RuneOverview, TheWindowOfItsOwnShowsTheOverviewAndTheInlayOnTwoTabs) {
    enterAt(145);
    FuwenOverCtrl::instance->view<FuwenOverView>().open();
    settle();
    EXPECT_TRUE(isOpen("FuwenOverUI"));
    shot("window");
    // Two buttons: the making page has none.
    EXPECT_TRUE(findNode("InterfaceUI/tab_list/1"));
    EXPECT_FALSE(findNode("InterfaceUI/tab_list/2"));
    // Button nodes are numbered from 0 and tabs from 1, so tab_list/1 leads to tab 2, the inlay
    // page.
    tap("InterfaceUI/tab_list/1");
    settle();
    EXPECT_FALSE(isOpen("FuwenOverUI"));
    EXPECT_TRUE(isOpen("EquipFuWenUI"));
    EXPECT_EQ(FuwenOverCtrl::instance->view<FuwenOverView>().getCurTab(), 2);
    // The return button closes the whole window, not just the page shown in it.
    tap(FuwenOverCtrl::instance->view<FuwenOverView>().getReturnBtn());
    settle();
    EXPECT_FALSE(isOpen("InterfaceUI"));
}

}  // namespace
}  // namespace game
