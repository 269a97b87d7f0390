/*
 * Checks what the forge's refine page draws and sends for a worn first-tier sword. The tests dress
 * the sword, open the page and read texts and sprites by node name. A tap on the button ends in a
 * P16116 request or in a centre notice, depending on which kinds still have room and which
 * refiners the bag holds. The test feeds the reply in by hand.
 */
#include "data/proto/proto_161.h"
#include "engine/ui/Text.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipJingLianView.h"
#include "game/equip/ForgeTabs.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr int kRefineTabBambooSword = kFirstTierPiece + 1;
constexpr int kAttackRefiner = 3010011;   // 10 attack each
constexpr int kDefenceRefiner = 3010012;  // 8 defence each  // tier 1: three kinds of refining, five of each

/// No tab of the forge offers the refine page; these show it in the forge's window in place of the tier page.
class RefineTab : public ForgeTabs {
protected:
    void openRefine() {
        openForge();
        TabPage& quality = EquipCtrl::instance->getView("EquipQuality");
        quality.root().setVisible(false);
        TabPage& refine = EquipCtrl::instance->getView("EquipJingLian");
        // The quality page is hidden but stays attached, and its parent becomes this page's layer;
        // the forge must therefore be open first.
        refine.setLayer(*quality.root().getParent());
        refine.open();
        settle();
    }
    std::string centreNotice() {
        tick(12);
        return textOf("center_notice_box");
    }
};

TEST_F(RefineTab, ShowsTheCountsAgainstTheCapsAndRefinesWhileAHeldKindHasRoom) {
    wear({{.pos = 1, .base_id = kRefineTabBambooSword, .refined = {5, 2, 0}}});
    openRefine();
    EXPECT_EQ(textOf("textCurName"), "青竹剑");
    EXPECT_EQ(textOf("textConsumeNum1"), "5/5");
    EXPECT_EQ(textOf("textConsumeNum2"), "2/5");
    EXPECT_EQ(find<engine::Text>("textConsumeNum1").getTextColor(), (engine::Color{255, 54, 0, 255}));
    EXPECT_TRUE(isShown("btnUpgrade"));
    EXPECT_EQ(textOf("btnUpgrade"), "精  炼");
    // What the items taken give, and their power.
    EXPECT_EQ(textOf("textConsume1"), "攻击+50");
    // Two items taken at 8 defence each give 16, as five at 10 attack give the 50 above.
    EXPECT_EQ(textOf("textConsume2"), "防御+16");
    EXPECT_EQ(textOf("textConsume3"), "气血+0");
    EXPECT_GT(std::stoi(textOf("power/powerNumber")), 0);

    tap("btnUpgrade");
    EXPECT_THAT(centreNotice(), HasSubstr("没有可用的精炼材料"));
    EXPECT_FALSE(hasSent<proto::P16116>());

    // Attack is full at 5/5, but defence stands at 2/5, so holding defence refiners is enough to
    // let the request go.
    holdInBag({{kDefenceRefiner, 3}});
    tap("btnUpgrade");
    EXPECT_EQ(sent<proto::P16116>().pos, 1);
    receive(proto::U16117{.pos = 1});
    EXPECT_THAT(centreNotice(), HasSubstr("精炼成功"));
}

TEST_F(RefineTab, WhenEveryKindIsFullTheHintNamesTheNextTierOrTheTop) {
    wear({{.pos = 1, .base_id = kRefineTabBambooSword, .refined = {5, 5, 5}}});
    holdInBag({{kAttackRefiner, 3}});
    openRefine();
    EXPECT_FALSE(isShown("btnUpgrade"));
    EXPECT_EQ(spriteFrameOf("tips"), "jinglian.png");
    EXPECT_EQ(spriteFrameOf("imgCurNum1"), "num_2.png");
    EXPECT_EQ(spriteFrameOf("imgCurNum2"), "zhuan.png");
    EXPECT_FALSE(isShown("imgCurNum3"));
    EXPECT_EQ(find("imgCurNum3").getPosition().x - find("imgCurNum1").getPosition().x, 37);
}

TEST_F(RefineTab, OnlyTheItemsOfFullKindsHeldRefusesTheRequest) {
    // Defence and the third kind still have room, so the button works; the refusal comes from the
    // bag, which holds only refiners for the full attack kind.
    wear({{.pos = 1, .base_id = kRefineTabBambooSword, .refined = {5, 0, 0}}});
    holdInBag({{kAttackRefiner, 3}});
    openRefine();
    tap("btnUpgrade");
    EXPECT_THAT(centreNotice(), HasSubstr("精炼次数已达上限"));
    EXPECT_FALSE(hasSent<proto::P16116>());
}

}  // namespace
}  // namespace game
