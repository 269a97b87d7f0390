/*
 * Plays the forge's page for raising a piece to the next tier: worn pieces fill a list, the
 * selected one shows its present and next form with the cost, and the button sends P16102. The
 * reply U16103 brings up the effect. What the page shows depends on the worn pieces and on the
 * refining stones in the bag, so tests set both before opening it and later change one to see the
 * page follow.
 */
#include "data/proto/proto_161.h"
#include "engine/ui/Button.h"
#include "game/base/Hud.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipGuideTargets.h"
#include "game/equip/ForgeTabs.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/guide/GuideTargetCtrl.h"
#include "sys/Scope.h"

namespace game {
namespace {

constexpr int kBambooSword = kFirstTierPiece + 1;  // tier 1, raised into the cloud sword
constexpr int kBambooCrown = kFirstTierPiece + 2;  // tier 1
constexpr int kFrostSword = 1003001;               // tier 3, the top
constexpr int kCloudCrown = kSecondTierPiece + 2;  // tier 2
constexpr int kCrownRaiseCost = 10;                // of the refine stone

class QualityTab : public ForgeTabs {};

TEST_F(QualityTab, OpensByDefaultMovesToTheFirstRaisablePieceAndSendsTheRaise) {
    std::vector<OpenedView> opened;
    sys::Scope scope;
    // Listening starts before the forge opens, since the page announces itself while opening.
    scope.listen(MainEvent::OPEN_VIEW, [&](const OpenedView& view) { opened.push_back(view); });
    wear(
        {{.pos = 1, .base_id = kFrostSword}, {.pos = 2, .base_id = kBambooCrown}, {.pos = 3, .base_id = kBambooSword}});
    // Exactly the crown's price, which is the least that gives it a red dot.
    holdInBag({{kRefiningStone, kCrownRaiseCost}});

    FuncOpenConfig::open("fun_open_equip");
    settle();
    ASSERT_TRUE(isShown("EquipQualityUI/listEquip"));
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().kind, 1);
    // The page announces itself as kind 1 with the number 2.
    EXPECT_EQ(opened.back().id.asInt(), 2);

    // The top-tier sword came first; the first red dot moved the selection to the crown.
    EXPECT_EQ(textOf("textCurName"), "青竹冠");
    EXPECT_EQ(textOf("textNextName"), "流云冠");
    EXPECT_EQ(frameOf("imgCurNum1"), "upgrade_1.png");
    EXPECT_EQ(frameOf("imgNextNum1"), "upgrade_2.png");
    EXPECT_EQ(textOf("textConsumeNum"), "10/10");
    EXPECT_TRUE(isShown("btnUpgrade"));
    // The guide's target must be the very button on show, so the comparison is by address.
    EXPECT_EQ(GuideTargetCtrl::instance->getTar(EQUIP_QUALITY_BTN.code), &find("EquipQualityUI/btnUpgrade"));

    tap("btnUpgrade");
    // The request carries the equipment slot, 2, and not the crown's place in the list, which is
    // 1.
    EXPECT_EQ(sent<proto::P16102>().pos, 2);

    receive(proto::U16103{.pos = 2});
    settle();
    EXPECT_EQ(spriteFrameOf("effImg"), "effect2.png");
}

TEST_F(QualityTab, TheTopTierShowsTheMarkInTheMiddleAndACostShortOfOneBlocksTheButton) {
    wear({{.pos = 1, .base_id = kFrostSword}, {.pos = 2, .base_id = kCloudCrown}});
    // The cloud crown's raise costs 20, so this is one stone short.
    holdInBag({{kRefiningStone, 19}});
    openForge();

    // Nothing can be raised: the first piece stays selected, at the top tier.
    EXPECT_EQ(textOf("textCurName"), "玄霜剑");
    EXPECT_TRUE(isShown("maxFlag"));
    EXPECT_FALSE(isShown("btnUpgrade"));
    EXPECT_FALSE(isShown("layoutRight"));
    EXPECT_FALSE(isShown("textConsumeNum"));
    // With the right-hand side hidden the left one moves to the middle, 674; it returns to 443
    // once a piece with a next tier is chosen.
    EXPECT_EQ(find("layoutLeft").getPosition().x, 674);

    tap("EquipQualityUI/listEquip/1");
    EXPECT_EQ(textOf("textNextName"), "玄霜冠");
    EXPECT_EQ(find("layoutLeft").getPosition().x, 443);
    EXPECT_EQ(textOf("textConsumeNum"), "19/20");
    // A cost that cannot be paid leaves the button in sight but deaf to touch, unlike the top
    // tier, which hides it.
    EXPECT_FALSE(find<engine::Button>("btnUpgrade").isTouchEnabled());

    // The bag's change alone redraws the count and frees the button.
    addToBag(100, kRefiningStone, 20);
    settle();
    EXPECT_EQ(textOf("textConsumeNum"), "20/20");
    EXPECT_TRUE(find<engine::Button>("btnUpgrade").isTouchEnabled());

    // Back at the top tier, the power is the sword's own (320 attack), not the crown's left over, and gains nothing.
    tap("EquipQualityUI/listEquip/0");
    EXPECT_EQ(textOf("power/powerNumber"), "1920");
    EXPECT_FALSE(isShown("power/addPanel"));
}

TEST_F(QualityTab, AReplyAfterTheForgeClosedStillShowsTheEffect) {
    wear({{.pos = 1, .base_id = kBambooSword}});
    openForge();
    CommonCtrl::instance->cleanView();
    settle();
    // Makes sure the page is really gone, so the effect seen below cannot belong to it.
    ASSERT_FALSE(findNode("EquipQualityUI"));
    receive(proto::U16103{.pos = 1});
    settle();
    EXPECT_EQ(spriteFrameOf("effImg"), "effect2.png");
}

TEST_F(QualityTab, WithNothingWornTheListIsEmptyAndTheButtonSendsNothing) {
    openForge();
    EXPECT_FALSE(findNode("EquipQualityUI/listEquip/0"));
    EXPECT_EQ(textOf("textCurName"), "");
    // The button can still be tapped here; with no piece selected there is no slot to send.
    tap("btnUpgrade");
    EXPECT_FALSE(hasSent<proto::P16102>());
}

TEST_F(QualityTab, APieceTakenOffWhileSelectedLeavesNothingToRaise) {
    wear({{.pos = 1, .base_id = kBambooSword}, {.pos = 2, .base_id = kBambooCrown}});
    openForge();
    tap("EquipQualityUI/listEquip/1");
    EXPECT_EQ(textOf("textCurName"), "青竹冠");
    // The crown's place in the list is gone. The selection does not fall back to the sword, though
    // it is still worn: the name goes blank and the button hides.
    wear({{.pos = 1, .base_id = kBambooSword}});
    settle();
    EXPECT_EQ(textOf("textCurName"), "");
    EXPECT_FALSE(isShown("btnUpgrade"));
    EXPECT_FALSE(isShown("layoutRight"));
}

}  // namespace
}  // namespace game
