/*
 * Drives the upgrade tab inside the forge window. A test dresses the role with wear(), fills the
 * bag where a cost matters, opens the tab and checks the names, frames, colours and numbers on it.
 * A tap sends P16104; the reply, U16105, is fed in by hand, and settle() runs before the window is
 * read again.
 */
#include "data/cfg/EqmSmelterData.h"
#include "data/proto/proto_161.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/CommonPower.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipGuideTargets.h"
#include "game/equip/ForgeTabs.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/tools/CostLine.h"

namespace game {
namespace {

// The offsets equal the positions the tests wear the pieces at, 1 for the sword and 2 for the
// crown.
constexpr int kUpgradeTabBambooSword = kFirstTierPiece + 1;
constexpr int kBambooCrown = kFirstTierPiece + 2;
constexpr int kCostToExcellent = 10;  // colour level 4 to 5, in refine stones

class UpgradeTab : public ForgeTabs {
protected:
    engine::Color countColor() { return find<engine::Text>("textConsumeNum").getTextColor(); }
};

TEST_F(UpgradeTab, ACostShortOfOneDisablesTheButtonUntilTheBagCoversIt) {
    wear({{.pos = 1, .base_id = kUpgradeTabBambooSword, .color = 4}});
    holdInBag({{kRefiningStone, kCostToExcellent - 1}});
    openForge("EquipUpgrade");

    EXPECT_EQ(textOf("textCurName"), "精良·青竹剑");
    EXPECT_EQ(textOf("textNextName"), "卓越·青竹剑");
    EXPECT_EQ(frameOf("imgCurUpgrade"), "quality_4.png");
    EXPECT_EQ(frameOf("imgNextUpgrade"), "quality_5.png");
    // Compares addresses, so the guide has to point at the very button of the open window.
    EXPECT_EQ(GuideTargetCtrl::instance->getTar(EQUIP_UPGRADE_BTN.code), &find("EquipUpgradeUI/btnUpgrade"));
    EXPECT_EQ(textOf("textCurAttrValue"), "50");
    EXPECT_EQ(textOf("textAttrAdd"), "50");
    EXPECT_EQ(textOf("textConsumeNum"), "9/10");
    EXPECT_EQ(countColor(), kCostShortRed);
    EXPECT_FALSE(find<engine::Button>("btnUpgrade").isEnabled());

    // The count below reads 10/10, not 19/10: these ten stand in for the nine held so far instead
    // of joining them.
    addToBag(100, kRefiningStone, kCostToExcellent);
    settle();
    EXPECT_EQ(textOf("textConsumeNum"), "10/10");
    EXPECT_EQ(countColor(), kCostCoveredWhite);
    tap("btnUpgrade");
    EXPECT_EQ(sent<proto::P16104>().pos, 1);

    receive(proto::U16105{.pos = 1});
    settle();
    EXPECT_EQ(spriteFrameOf("effImg"), "effect1.png");
}

TEST_F(UpgradeTab, TheTopLevelCentresThePieceAndHidesTheStep) {
    wear({{.pos = 1, .base_id = kUpgradeTabBambooSword, .color = 6}});
    openForge("EquipUpgrade");
    EXPECT_EQ(textOf("textCurName"), "传说·青竹剑");
    EXPECT_TRUE(isShown("maxFlag"));
    EXPECT_FALSE(isShown("btnUpgrade"));
    EXPECT_FALSE(isShown("layoutRight"));
    EXPECT_FALSE(isShown("textConsumeNum"));
    EXPECT_EQ(find("layoutLeft").getPosition().x, 679);
}

TEST_F(UpgradeTab, APieceWhoseLevelHasNoRowCountsAsGivingNothingYet) {
    // A table that starts its rows a level above the piece's.
    config::edit(config::EqmSmelterData).upgrade.erase("2_3");
    // The crown is worn with no colour given and counts as level 3, so the erased row 2_3,
    // position then level, is its own. Its next name carries the prefix of level 4.
    wear({{.pos = 1, .base_id = kUpgradeTabBambooSword, .color = 6}, {.pos = 2, .base_id = kBambooCrown}});
    openForge("EquipUpgrade");
    tap("EquipUpgradeUI/listEquip/1");

    EXPECT_EQ(textOf("textCurName"), "青竹冠");
    EXPECT_EQ(textOf("textNextName"), "精良·青竹冠");
    // Without a row for the present level the value is 0, and the whole 50 of the next level
    // appears as the gain.
    EXPECT_EQ(textOf("textCurAttrValue"), "0");
    EXPECT_EQ(textOf("textAttrAdd"), "50");
    EXPECT_FALSE(textOf("textCurAttrName").empty());
}

TEST_F(UpgradeTab, AfterAReplyTheNextDotMovesTheSelectionUnlessTheSelectedPieceKeepsOne) {
    wear({{.pos = 1, .base_id = kUpgradeTabBambooSword, .color = 4}, {.pos = 2, .base_id = kBambooCrown, .color = 4}});
    holdInBag({{kRefiningStone, kCostToExcellent}});
    openForge("EquipUpgrade");
    EXPECT_EQ(textOf("textCurName"), "精良·青竹剑");

    // The sword rose; its next step costs more than the bag holds, the crown's does not.
    wear({{.pos = 1, .base_id = kUpgradeTabBambooSword, .color = 5}, {.pos = 2, .base_id = kBambooCrown, .color = 4}});
    // The new equipment is in place before the reply arrives, so the next piece is chosen with the
    // sword already risen.
    receive(proto::U16105{.pos = 1});
    EquipCtrl::instance->updatePop("EquipUpgrade");
    settle();
    EXPECT_EQ(textOf("textCurName"), "精良·青竹冠");
}

}  // namespace
}  // namespace game
