/*
 * Checks the window that shows another player's character, from the request for the tabs to the
 * figures on its pages. Opening sends a request for the list, the server's list builds the strip,
 * and choosing a tab asks for that page's record, which then fills the page. Answers can arrive
 * late, so several tests send one for a different player or line and look at what it may change.
 * The last two tests need no window: they check the sum of a line's attributes and the spacing of
 * its labels.
 */
#include "data/cfg/AttrData.h"
#include "data/cfg/BagConst.h"
#include "data/cfg/GGrownData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/chat/ChatEvent.h"
#include "game/common/CommonItem.h"
#include "game/common/GameItem.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/friend/FriendCtrl.h"
#include "game/interface/InterfaceCtrl.h"
#include "game/ohterPlayerInfo/OtherExteriorPanel.h"
#include "game/ohterPlayerInfo/OtherLine.h"
#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/ShippedTables.h"

namespace game {
namespace {

using testing::ElementsAre;

// The two ids differ in their second part alone, so mistaking one player for the other takes no
// more than comparing the first.
constexpr Int64 kAnn{5, 11};
constexpr Int64 kBo{5, 12};

int attrNumber(std::string_view label) {
    return config::AttrData.mapping.at(label).number;
}

// Keeps the ids in the order given, so that a test can send them unsorted.
proto::U17301 tabsOf(Int64 rid, std::vector<uint8_t> ids) {
    proto::U17301 list{.rid = rid};
    for (uint8_t id : ids) list.type_list.push_back({id});
    return list;
}

class OtherPlayerWindow : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 200}});
        // Drops what the login sent, so that counts and the first request start with the window's
        // own.
        peer().clearSent();
    }
    engine::Node& tabs() { return find<engine::ListView>("InterfaceUI/tab_list").getContainer(); }
    // Gives one flag for each tab in the strip's order, so it checks the number of tabs and the
    // chosen one together. The cast throws if a child belongs to something else.
    std::vector<bool> selection() {
        std::vector<bool> selected;
        for (const auto& tab : tabs().getChildren()) {
            selected.push_back(dynamic_cast<CommonItem&>(LayoutOwner::ownerOf(*tab)).isSelected());
        }
        return selected;
    }
    /// Opens the window on the player's tabs, as the server lists them.
    void open(std::vector<uint8_t> ids, int tab = 1) {
        OtherPlayerInfoCtrl::instance->openView(kAnn, tab);
        receive(tabsOf(kAnn, std::move(ids)));
        settle();
    }
    // Needs at least one request to have been sent, as it reads the last one.
    uint8_t lastAsked() { return peer().allSent<proto::P17300>().back().type; }
};

TEST_F(OtherPlayerWindow, TheOwnIdShowsTheCharacterWindowAndAsksNothing) {
    OtherPlayerInfoCtrl::instance->openView(MainRoleVo::instance->id, 3);
    settle();
    EXPECT_TRUE(InterfaceCtrl::instance->isShown());
    // Tab 1 is the role's, so tab 3 is the second line.
    EXPECT_EQ(ExteriorCtrl::instance->getType(), 2);
    EXPECT_FALSE(peer().hasSent<proto::P17300>());
}

TEST_F(OtherPlayerWindow, FromAChatLineTheChatPanelMakesWayForTheWindow) {
    int chatHidden = 0;
    sys::Scope scope;
    scope.listen(ChatEvent::HIDE_CHAT_PANEL, [&] { ++chatHidden; });
    // The count runs on through both rounds, so the round that must not hide the chat comes first.
    for (const bool fromChat : {false, true}) {
        FriendCtrl::instance->showMoreView(ActionTarget{.rid = kAnn, .name = "安", .isChat = fromChat});
        settle();
        tap("FriendMoreUI/Btn_1");
        receive(tabsOf(kAnn, {2}));
        settle();
        EXPECT_TRUE(isOpen("InterfaceUI"));
        EXPECT_EQ(chatHidden, fromChat ? 1 : 0);
        tap("InterfaceUI/titleFrameNode/returnButton");
    }
}

TEST_F(OtherPlayerWindow, TheStripFollowsTheServersListAndOpensTheTabAskedFor) {
    // A tab's number is its id less one. The ids 6, 2, 4, 3 thus give tabs 1, 2, 3 and 5 in rising
    // order, and tab 5 is the fourth in the strip.
    open({6, 2, 4, 3}, 5);
    ASSERT_TRUE(isOpen("InterfaceUI"));
    EXPECT_EQ(peer().allSent<proto::P17300>().front().type, 1);
    EXPECT_THAT(selection(), ElementsAre(false, false, false, true)) << "tabs 1, 2, 3 and 5";
    EXPECT_EQ(lastAsked(), 6) << "the pet line's record";
    EXPECT_FALSE(isShown("InterfaceUI/titleFrameNode/hideNode")) << "no gold of the player's own";

    // Without such a tab, the first.
    tap("InterfaceUI/titleFrameNode/returnButton");
    EXPECT_FALSE(isOpen("InterfaceUI"));
    open({2, 3}, 7);
    EXPECT_THAT(selection(), ElementsAre(true, false));
    EXPECT_EQ(lastAsked(), 2);
}

TEST_F(OtherPlayerWindow, ALateListForAnEarlierPlayerIsDroppedAndANewPlayerRebuildsTheOpenStrip) {
    OtherPlayerInfoCtrl::instance->openView(kAnn, 1);
    OtherPlayerInfoCtrl::instance->openView(kBo, 1);
    // The second openView made kBo the awaited player, so this list must not open the window.
    receive(tabsOf(kAnn, {2, 3, 4}));
    settle();
    EXPECT_FALSE(isOpen("InterfaceUI"));
    receive(tabsOf(kBo, {2}));
    settle();
    EXPECT_EQ(tabs().getChildrenCount(), 1u);

    // The window stays open from kBo, so the strip has to be rebuilt in place, from one tab to
    // two.
    OtherPlayerInfoCtrl::instance->openView(kAnn, 2);
    receive(tabsOf(kAnn, {2, 3}));
    settle();
    EXPECT_THAT(selection(), ElementsAre(false, true));
    EXPECT_EQ(peer().allSent<proto::P17300>().back().rid, kAnn);
}

TEST_F(OtherPlayerWindow, TheRolePageShowsTheRecordWithItsPiecesClosedUpInSlotOrder) {
    open({2});
    EXPECT_EQ(lastAsked(), 2);
    EXPECT_FALSE(isShown("RoleUI/handlerNode"));
    proto::U17302 info{.rid = kAnn, .name = "<b>安</b>%d", .lev = 305, .hp_max = 4321, .dmg_enhance = 125, .pk = 3};
    // The pieces arrive as slots 5, 1, 2 and fill the cells as 1, 2, 5, without gaps for the slots
    // between.
    for (uint16_t slot : {5, 1, 2})
        info.eqm_list.push_back({.id = slot, .base_id = 1002000u + slot, .quantity = 1, .pos = slot});
    receive(info);
    EXPECT_EQ(textOf("RoleUI/textName"), "<b>安</b>%d") << "a name is shown as it is";
    EXPECT_EQ(textOf("RoleUI/textNumber3"), "4321") << "the most life";
    // The record counts in tenths of a percent, so 125 reads 12.5%.
    EXPECT_EQ(textOf("RoleUI/textTeshuNember1"), "12.5%");
    EXPECT_EQ(textOf("RoleUI/textTeshuNember5"), "3");
    EXPECT_EQ(textOf("RoleUI/spouseName"), config::lang[314]);
    std::vector<int> cells;
    for (int cell = 1; cell <= 4; ++cell) {
        const auto& item =
            dynamic_cast<GameItem&>(LayoutOwner::ownerOf(*findNode("RoleUI/manItem" + std::to_string(cell))));
        // An empty cell has no data and counts as 0.
        cells.push_back(item.getData() ? item.getData()->base_id : 0);
    }
    EXPECT_THAT(cells, ElementsAre(1002001, 1002002, 1002005, 0));
    shot("role");

    // Choosing the role's tab again asks again; the answer for another player fills nothing.
    tap("InterfaceUI/titleFrameNode/returnButton");
    open({2});
    // Each of the two openings asks twice, once for the list and once for the role's record.
    EXPECT_EQ(peer().countSent<proto::P17300>(), 4);
    receive(proto::U17302{.rid = kBo, .name = "别人"});
    EXPECT_NE(textOf("RoleUI/textName"), "别人");
}

TEST_F(OtherPlayerWindow, ALinePageShowsTheStageOfTheSkinTheStepsAttributesAndTheSkills) {
    open({2, 3}, 2);
    EXPECT_EQ(lastAsked(), 3);
    // The record combines step 6 with the look of step 3, so that the test can tell which of the
    // two each part of the page follows.
    const config::GrownStep& step3 = *findGrownLine(1)->step(3);
    proto::U17303 line{.rid = kAnn,
                       .type = 1,
                       .step = 6,
                       .skin_id = static_cast<uint16_t>(step3.skin),
                       .skills = {{3011, 0}, {3012, 2}},
                       .cz_num = 14,
                       .zz_num = 0};
    receive(line);
    const auto& panel = dynamic_cast<OtherExteriorPanel&>(LayoutOwner::ownerOf(*findNode("ExteriorUI")));
    ASSERT_TRUE(panel.line());
    EXPECT_EQ(panel.line()->stage, 3) << "the look's stage names the line";
    EXPECT_EQ(panel.line()->step, findGrownLine(1)->step(6)) << "the step gives the attributes";
    EXPECT_FALSE(isShown("ExteriorUI/operationNode"));
    EXPECT_TRUE(isShown("ExteriorUI/skill_3_3")) << "the first skill sits in the last frame";
    EXPECT_FALSE(isShown("ExteriorUI/skill_panel_3_3")) << "a skill not learnt has no level";
    EXPECT_TRUE(isShown("ExteriorUI/skill_panel_3_2"));
    EXPECT_FALSE(isShown("ExteriorUI/skill_3_1"));
    shot("line");

    tap("ExteriorUI/skill_3_3");
    settle();
    ASSERT_TRUE(isOpen("ExteriorSkillUI"));
    EXPECT_NE(screenText().find("Lv.1"), std::string::npos) << "a skill not learnt shows its first level";
    shot("skill");
    tap("ExteriorSkillUI/panel");  // the dialog keeps its touches
    EXPECT_TRUE(isOpen("ExteriorSkillUI"));
    // A point outside the dialog, which closes it.
    support::tapAt({40, 40});
    settle();
    EXPECT_FALSE(isOpen("ExteriorSkillUI"));

    tap("ExteriorUI/grownButton");
    settle();
    ASSERT_TRUE(isOpen("UseDanUI"));
    EXPECT_FALSE(isShown("UseDanUI/useButton"));
    // 14 items at 5 tenths of a percent each make 70 tenths, which is 7%.
    EXPECT_EQ(textOf("UseDanUI/value_1"), "7%") << "rate 5 for 14 items, without the error of the division";
    shot("growth");
}

TEST_F(OtherPlayerWindow, AnAnswerForAnEarlierLineFillsThePageThatStands) {
    open({2, 3, 4}, 2);
    tap(*tabs().getChildren()[2]);
    receive(proto::U17303{.rid = kAnn, .type = 1, .step = 2});
    const auto& panel = dynamic_cast<OtherExteriorPanel&>(LayoutOwner::ownerOf(*findNode("ExteriorUI")));
    ASSERT_TRUE(panel.line());
    EXPECT_EQ(panel.line()->record.type, 1);
    receive(proto::U17303{.rid = kAnn, .type = 2, .step = 99});  // no such step: nothing to show
    EXPECT_FALSE(panel.line());
}

TEST(OtherLineAttributes, AddFeedingItemsGrowthSharesAndWornPieces) {
    support::loadShippedTables();
    const GrownLine line = *findGrownLine(1);  // growth item: attack 10, life 120; rate 5; qualification 20/10/240
    const config::GrownStep step{.attr = {{"dmg", 1000}, {"dmg_enhance", 100}}};
    proto::U17303 record{.type = 1, .cz_num = 4};
    record.items.push_back({.pos = 1,
                            .exattr = {{config::EXATTR_EQUIP_ATTR, static_cast<uint32_t>(attrNumber("dmg")), 7},
                                       {1, static_cast<uint32_t>(attrNumber("dmg")), 500}}});
    GrownAttrs attrs = otherLineAttrs(line, step, record);
    // The step gives 1000, four growth items add 4 × 10, their share of 4 × 5 = 20 thousandths
    // adds 20, and the worn piece adds 7. The entry of 500 has another kind and is left out.
    EXPECT_EQ(attrs[attrNumber("dmg")], 1000 + 40 + 20 + 7);
    // Four items at 120 each; the step gives no life, so there is nothing to take a share of.
    EXPECT_EQ(attrs[attrNumber("hp_max")], 480);
    EXPECT_EQ(attrs[attrNumber("dmg_enhance")], 100) << "the damage bonus takes no growth share";
    record.zz_num = 2;
    // Two qualification items at 10 each.
    EXPECT_EQ(otherLineAttrs(line, step, record)[attrNumber("defence")], 20);
}

TEST(OtherLineAttributes, LabelsAreSpacedByLength) {
    EXPECT_EQ(otherAttrLabel("攻击"), "攻   击：");
    EXPECT_EQ(otherAttrLabel("生命值"), "生 命 值：");
    EXPECT_EQ(otherAttrLabel("伤害加深"), "伤害加深：");
    // Labels of two and three characters are spread to the width of four, which stays as it is.
    // Five characters fit no pattern, and just the colon is left.
    EXPECT_EQ(otherAttrLabel("暴击伤害率"), "：");
}

}  // namespace
}  // namespace game
