/*
 * Opens the skill window and checks that its details follow the selected icon, the tabs and the
 * levels that the server reports in proto::U11502. Texts are compared with the language table
 * where it holds them, and some tests edit the configuration tables to reach a case that the data
 * does not offer by itself.
 */
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/SkillData.h"
#include "data/proto/proto_115.h"
#include "game/skill/SkillCtrl.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::HasSubstr;

class SkillScreen : public support::InGame {
protected:
    void open() {
        SkillCtrl::instance->openView();
        settle();
    }
    // The index counts from 0 within the tab on show, so a test must choose its tab first.
    void tapIcon(size_t index) { tap(*find("SkillUI/btnPanel").getChildren().at(index)->findChild("layout")); }
    void expectText(const std::string& part) { EXPECT_THAT(textOf("SkillUI/bg1"), HasSubstr(part)); }
};

TEST_F(SkillScreen, FollowsTheLevelOfTheShownSkill) {
    open();
    expectText("冥牙苍破斩");
    tapIcon(1);
    expectText("180%");
    expectText(config::lang.format(761, 1));
    EXPECT_FALSE(isShown("actBtn") || isShown("actImg"));

    // The skill stays selected while its new level arrives, so the details must change from 180%
    // to 190% without another tap.
    receive(proto::U11502{6, 2});
    expectText("190%");
    expectText(config::lang.format(761, 20));
    expectText("铜钱×4000");
    shot("fight");
    receive(proto::U11502{6, 5});
    expectText(config::lang[763]);
}

TEST_F(SkillScreen, ATokenSkillLeadsToItsTotemUntilItIsLearned) {
    open();
    tap("SkillUI/tab2/Panel_1");
    expectText(config::lang.format(784, "狐图腾", 1));
    expectText(config::lang[785]);
    shot("token");
    receive(proto::U11502{9001, 1});
    EXPECT_TRUE(isShown("actImg"));
    EXPECT_FALSE(isShown("actBtn"));

    auto& tables = config::edit(config::FunOpenData);
    const config::Unlock always{config::UnlockType::Level, 1};
    // The casts assign only the Unlock part of both rows and leave their other fields alone. With
    // level 1 as the condition, the button's way to the totem is open to the test's role.
    static_cast<config::Unlock&>(tables.DATA6[11]) = static_cast<config::Unlock&>(tables.DATA4["FaBao"]) = always;
    tapIcon(4);
    tap("actBtn");
    EXPECT_TRUE(isOpen("InterfaceUI"));
}

TEST_F(SkillScreen, PassiveSkillsComeInGroupsAndEveryOpeningStartsOver) {
    open();
    tap("SkillUI/tab3/Panel_1");
    expectText("坐骑达到3阶");
    receive(proto::U11502{3011, 12});
    expectText(config::lang[763]);
    // Visits another group before the one whose skill is checked, so the text must come from
    // switching groups.
    for (size_t group : {2u, 1u}) tap(*find("horizonPanel/tabNode").getChildren()[group]->findChild("layerout"));
    expectText("踏雪无痕");
    shot("passive");

    tap("SkillUI/closeBtn");
    open();
    expectText("冥牙苍破斩");
}

TEST_F(SkillScreen, AnEmptyTabKeepsTheDetails) {
    // Without this entry the second tab has no icons, and the details must go on showing the skill
    // selected before.
    config::edit(config::SkillData).skilltype.erase(config::SKILL_TOKEN);
    open();
    tap("SkillUI/tab2/Panel_1");
    EXPECT_EQ(find("SkillUI/btnPanel").getChildrenCount(), 0u);
    expectText("冥牙苍破斩");
}

}  // namespace
}  // namespace game
