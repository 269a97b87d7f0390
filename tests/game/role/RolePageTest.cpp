/*
 * Checks the role page of the character window against attributes and worn items that the server
 * has sent. SetUp enters the world with known values; each test then opens the window through
 * InterfaceCtrl, settles, and reads texts and item cells by their node paths. Attribute batches
 * rewrite values on the open page, while the spouse line changes when the page is opened again.
 */
#include "data/cfg/BagConst.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_160.h"
#include "engine/ui/ImageView.h"
#include "game/ViewEvent.h"
#include "game/base/Hud.h"
#include "game/common/GameItem.h"
#include "game/interface/InterfaceCtrl.h"
#include "game/role/RoleView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::ElementsAre;

class RolePage : public support::InGame {
protected:
    // Boots and enters the world itself instead of calling the base SetUp, so that the role
    // arrives with these attributes. Life is 900 of 2000 to tell the two values apart on the page.
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 45},
                    {"dmg", 321},
                    {"hp_max", 2000},
                    {"hp", 900},
                    {"dmg_enhance", 125},
                    {"dmg_reduce", 100},
                    {"crit_reduce", 0},
                    {"pk_value", 3},
                    {"charm", 40},
                    {"marry_type", 1}});
        setAttr("marry_name", "素心");
        // Slots 1, 2 and 7 are worn.
        std::vector<proto::ItemEntry> worn;
        // The item's base id carries its slot, so a cell showing 1002007 proves that it got the
        // item of slot 7.
        for (uint16_t slot : {1, 2, 7})
            worn.push_back({.id = slot, .base_id = 1002000u + slot, .quantity = 1, .pos = slot});
        receive(proto::U16001{config::STORAGETYPE_EQUIP, config::EQUIP_MAX_COUNT, worn});
    }
    std::string value(std::string_view name) { return textOf(std::string("RoleUI/") + std::string(name)); }
    GameItem& cell(int slot) {
        // Goes from the node back to the object that owns it. The page has to be open, since the
        // found node is dereferenced, and an owner of another type makes the cast throw.
        return dynamic_cast<GameItem&>(LayoutOwner::ownerOf(*findNode("RoleUI/manItem" + std::to_string(slot))));
    }
};

TEST_F(RolePage, OpensOnTheRoleTabWithItsValuesInTheirFormsAndAnnouncesItself) {
    std::vector<OpenedView> opened;
    std::vector<bool> shownViews;
    sys::Scope scope;
    // Both listeners are in place before showView, as the events they wait for are raised by the
    // opening.
    scope.listen(MainEvent::OPEN_VIEW, [&](const OpenedView& view) { opened.push_back(view); });
    scope.listen(View::IS_SHOW_VIEW, [&](bool shows) { shownViews.push_back(shows); });
    InterfaceCtrl::instance->showView();
    settle();
    ASSERT_TRUE(isOpen("RoleUI"));
    EXPECT_EQ(find<engine::ImageView>("InterfaceUI/titleFrameNode/tilte_text").getPicture().getFrameName(),
              "title_text_role.png");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, 2);
    EXPECT_EQ(opened[0].id, Value(1001));
    EXPECT_THAT(shownViews, ElementsAre(true));

    EXPECT_EQ(value("textNumber1"), "321");
    EXPECT_EQ(value("textNumber3"), "900") << "the life now, not the most";
    // These attributes count tenths of a percent: 125 reads 12.5%, and 100 reads 10% without a
    // trailing zero.
    EXPECT_EQ(value("textTeshuNember1"), "12.5%");
    EXPECT_EQ(value("textTeshuNember2"), "10%");
    EXPECT_EQ(value("textTeshuNember4"), "0%");
    EXPECT_EQ(value("textTeshuNember5"), "3");
    EXPECT_EQ(value("textTeshuNember6"), "40");
    // The name is already set, but marry_type is 1; a later test shows it once the type is 2 and
    // the page is reopened.
    EXPECT_EQ(value("spouseName"), config::lang[314]) << "only a marriage shows the spouse";
    EXPECT_EQ(value("guildName"), config::lang[314]);
    EXPECT_FALSE(isShown("RoleUI/btnChengHao"));
    shot("role");
}

TEST_F(RolePage, EachSlotHasItsCellAndTheColumnsOpenTipsOnTheirSides) {
    InterfaceCtrl::instance->showView();
    settle();
    EXPECT_EQ(cell(1).getData()->base_id, 1002001);
    EXPECT_FALSE(cell(3).getData()) << "an empty slot empties its cell";
    EXPECT_EQ(cell(7).getData()->base_id, 1002007);
    EXPECT_EQ(cell(5).getFixPos(), (engine::Vec2{48, -100}));
    EXPECT_EQ(cell(6).getFixPos(), (engine::Vec2{0, -100}));
}

TEST_F(RolePage, AttributeBatchesRewriteTheValuesWhileRelationsWaitForTheNextOpening) {
    InterfaceCtrl::instance->showView();
    settle();
    setAttrs({{"hp", 500}, {"marry_type", 2}});
    EXPECT_EQ(value("textNumber3"), "500");
    setAttr("name", "青丘");  // a renaming comes as a batch of its own
    EXPECT_EQ(value("textName"), "青丘");
    EXPECT_EQ(value("spouseName"), config::lang[314]);
    InterfaceCtrl::instance->showView();  // the role's tab again opens the page anew
    settle();
    EXPECT_EQ(value("spouseName"), "素心");
}

TEST_F(RolePage, AChangeOfSexMakesTheFigureAgainAndAttributesOfAClosedPageAreIgnored) {
    InterfaceCtrl::instance->showView();
    settle();
    engine::Node& figureNode = *findNode("RoleUI/RoleManNode");
    // Kept for comparing addresses and not dereferenced later, because the change of sex may
    // destroy this node.
    const engine::Node* before = figureNode.getChildren().front().get();
    // Flips the sex between 0 and 1, whichever the role entered with.
    setAttr("role_sex", 1 - roleVo().role_sex);
    ASSERT_FALSE(figureNode.getChildren().empty());
    EXPECT_NE(figureNode.getChildren().back().get(), before);
    InterfaceCtrl::instance->hideView();
    // Sends a different sex as well as new life, so that both kinds of update meet the closed
    // page.
    setAttrs({{"hp", 10}, {"role_sex", roleVo().role_sex == 0 ? 1 : 0}});
    EXPECT_FALSE(isOpen("RoleUI"));
}

}  // namespace
}  // namespace game
