/*
 * Drives the main screen of a running game and checks what a player would see. The cases send
 * attributes, server messages or taps, let simulated time pass with advance, settle or runUntil,
 * then read nodes, texts and sent requests; effects and boxes come and go on timers, so a check
 * must follow its wait. Hud starts with the stronger button locked, FullHud with it open.
 */
#include "data/cfg/MapData.h"
#include "data/proto/proto_120.h"
#include "engine/ui/Text.h"
#include "game/GameEvent.h"
#include "game/common/DropItems.h"
#include "game/effect/Effect.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/ExpDisplay.h"
#include "game/main/HudScenario.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/MainRole.h"
#include "game/task/TaskHud.h"
#include "support/Children.h"
#include "support/Items.h"

namespace {

using namespace game;
using support::FullHud;
using support::Hud;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kOtherMap = 1002;

// Ids come in child order with duplicates kept, so ElementsAre(30013) means exactly one effect and
// ElementsAre() none.
std::vector<int> effectsOn(const engine::Node& parent) {
    std::vector<int> ids;
    for (const Effect* effect : support::childrenOf<Effect>(parent)) ids.push_back(effect->getEffId());
    return ids;
}

TEST_F(Hud, IsBuiltOnceAndFollowsTheRoleToTheNextMap) {
    // Taken before the scene change, so the comparison below tells a surviving node from a rebuilt
    // one of the same name.
    const engine::Handle<engine::Node> corner = find("mapNameText");
    std::vector<bool> announcements;
    sys::Scope scope;
    scope.listen(GameEvent::MAIN_UI_IS_OPEN, [&](bool isFirst) { announcements.push_back(isFirst); });

    changeScene(kOtherMap);
    advance(0.3);

    EXPECT_EQ(corner, &find("mapNameText"));
    EXPECT_THAT(announcements, ElementsAre(false));
    EXPECT_EQ(textOf("mapNameText"), "画苑");
    EXPECT_EQ(textOf("mapPointText"), fmt::format("({},{})", role().getGridPos().x, role().getGridPos().y));
}

TEST_F(Hud, WhileClosedItAnswersNothingAndShrugsOffRequests) {
    ctrl().closeView();
    // These requests carry no check of their own: the test gets past them only if none fails with
    // the view closed.
    view().hideUI({HudSlot::Fixed});
    view().showAllUI();
    view().showSkillPanel();
    game::Hud::setLockView(true);
    TaskHud::updateTaskPanelShow();
    receive(proto::U16099{.items = {{support::kMaterialItem, 0, 1}}});

    EXPECT_FALSE(view().getButton(HudSlot::Fixed, "fun_open_bag"));
    EXPECT_FALSE(view().getGatherBar() || TaskHud::getMainTaskItem() || ctrl().getActBtn(1) ||
                 FuncOpenConfig::findButton("fun_open_rebirth"));
}

TEST_F(FullHud, HiddenPartsComeBackInTheModeThatWasActive) {
    EXPECT_TRUE(isShown("SkillPanelNode"));
    EXPECT_FALSE(isShown("BasicPanelNode"));
    view().hideUI({HudSlot::Fixed, HudSlot::RolePanel, HudSlot::MapPanel, HudSlot::SkillPanel});
    // One showAllUI undoes both hides of Fixed: hides are not counted, and a repeat must not save
    // the hidden state as the one to restore.
    view().hideUI({HudSlot::Fixed});
    const auto parts = {"fun_open_stronger", "RolePanelNode", "fun_open_charge", "mapButton", "SkillPanelNode"};
    for (const char* name : parts) EXPECT_FALSE(isShown(name)) << name;
    EXPECT_TRUE(isShown("NewPanelNode"));

    view().showAllUI();
    for (const char* name : parts) EXPECT_TRUE(isShown(name)) << name;
    EXPECT_FALSE(isShown("BasicPanelNode"));
    EXPECT_FALSE(isShown("barText"));

    // With the menu open BasicPanelNode replaces SkillPanelNode, so restoring must bring back the
    // first and leave the second hidden.
    openMenu();
    view().hideUI({HudSlot::BasicPanel});
    view().showAllUI();
    EXPECT_TRUE(isShown("BasicPanelNode"));
    EXPECT_FALSE(isShown("SkillPanelNode"));
}

TEST_F(Hud, ShowingAllLeavesALockedStrongerButtonHidden) {
    view().hideUI({HudSlot::Fixed});
    view().showAllUI();
    EXPECT_FALSE(isShown("fun_open_stronger"));
}

TEST_F(Hud, TheSceneLockCoversTheFixedButtonsButNotTheRightSideOnes) {
    view().setIsVisibleMailButton(1);
    sceneCtl().setLock();
    // tap throws when its target cannot be reached, which is how the lock shows itself here.
    EXPECT_ANY_THROW(tap("fun_open_bag"));
    EXPECT_NO_THROW(tap("fun_open_mail"));
    sceneCtl().unLock();
    EXPECT_FALSE(isShown("lockLayer"));
}

TEST_F(Hud, APkModeIsAskedForOnlyOnAPkMap) {
    config::edit(config::MapData).scene[kStartMap].pk = 0;
    ctrl().sendChangeModel(PKModelType::GANG);
    advance(0.5);
    EXPECT_FALSE(hasSent<proto::P12023>());
    EXPECT_THAT(screenText(), HasSubstr("安全地图"));

    config::edit(config::MapData).scene[kStartMap].pk = 1;
    ctrl().sendChangeModel(PKModelType::GANG);
    settle();
    EXPECT_EQ(sent<proto::P12023>().mod, 3);
}

TEST_F(Hud, ExperienceFillsTheBarAndABurstOfItSendsOneOrb) {
    const engine::Node& layer = sys::LayerManager::instance->getMainUILayer();
    advance(2);
    setAttrs({{"role_exp_max", 800}, {"assets_exp", 100}});
    setAttr("assets_exp", 101);
    // 101 of 800 is 12.625 percent, shown as 12.62. Two gains back to back leave a single orb.
    EXPECT_EQ(textOf("exp_number"), "12.62%");
    EXPECT_THAT(effectsOn(layer), ElementsAre(30013));
    advance(1.2);
    EXPECT_THAT(effectsOn(layer), ElementsAre());

    // 9000 of 800 stops at 100 percent, and a maximum of zero reads 0.00% instead of being divided
    // by.
    setAttr("assets_exp", 9000);
    EXPECT_EQ(textOf("exp_number"), "100.00%");
    setAttr("role_exp_max", 0);
    EXPECT_EQ(textOf("exp_number"), "0.00%");
}

TEST_F(Hud, TheExperienceBoxShowsAfterAMinuteOfFightingAndOutlastsItBriefly) {
    receive(proto::U12045{123'456'789});
    setAttr("cstatus", 1);
    advance(58);
    EXPECT_FALSE(isShown("expBar1"));
    advance(4);
    EXPECT_EQ(textOf("expBar1"), "1亿2345万|经验/分钟");
    shot("expBox");

    setAttr("cstatus", 0);
    advance(2.9);
    EXPECT_TRUE(isShown("expBar1"));
    advance(1.3);
    EXPECT_FALSE(isShown("expBar1"));
}

TEST_F(Hud, AnExperienceFigureReadsInTheUnitThatItRoundsTo) {
    // Tenths of 万 round to the nearest: 10,499 gives 1.0, 10,500 gives 1.1. The unit follows the
    // rounded value, so 99,999,500 becomes 10000.0万 and moves up to 1亿0万. From 亿 on the 万 part is
    // cut: 2345.6789 reads 2345.
    const std::pair<int64_t, std::string_view> cases[] = {
        {9999, "9999"},         {10'000, "1.0万"},        {10'499, "1.0万"},
        {10'500, "1.1万"},      {99'999'499, "9999.9万"}, {99'999'500, "1亿0万"},
        {99'999'999, "1亿0万"}, {100'000'000, "1亿0万"},  {123'456'789, "1亿2345万"}};
    for (const auto& [exp, shown] : cases) EXPECT_EQ(ExpDisplay::figureText(exp), shown) << exp;
}

TEST_F(Hud, AutomaticBattleIsAnnouncedWhileItRuns) {
    OperateCtl::instance->doHang();
    settle();
    EXPECT_THAT(effectsOn(view().root()), ElementsAre(30011));
    OperateCtl::instance->stopHang();
    settle();
    EXPECT_THAT(effectsOn(view().root()), ElementsAre());
}

TEST_F(Hud, TheAnnouncementStandsClearOfTheRolesNameOnFootOrRiding) {
    const engine::Rect usual{{550, 478}, {180, 44}};  // its own place
    // Counts the rounds in which the name was in the way; without it the test could pass with the
    // avoidance never tried.
    int overlaps = 0;
    for (const bool rides : {false, true}) {
        setAttrs({{"skin_steed", 2001}, {"status_steed", rides ? 1 : 0}});
        OperateCtl::instance->doHang();
        settle();
        const engine::Text& name = MainRole::instance->getNameText()->getNameText();
        const engine::Rect nameRect = name.getNodeToScreen().bounds({{}, name.getContentSize()});
        const std::vector<Effect*> shown = support::childrenOf<Effect>(view().root());
        ASSERT_EQ(shown.size(), 1u);
        const engine::Vec2 at = shown[0]->getPosition();
        // usual is the banner's box around (640, 500), half of 180 by 44 to each side. A name
        // reaching into it must push the banner clear, otherwise the banner stays exactly there.
        if (nameRect.intersects(usual)) {
            ++overlaps;
            EXPECT_FALSE(engine::Rect({at.x - 90, at.y - 22}, {180, 44}).intersects(nameRect)) << rides;
        } else {
            EXPECT_EQ(at, (engine::Vec2{640, 500})) << rides;
        }
        shot(rides ? "announcedOverARider" : "announced");
        OperateCtl::instance->stopHang();
        settle();
    }
    EXPECT_GT(overlaps, 0) << "neither name comes where the banner usually stands";
}

TEST_F(Hud, ADropRestsASecondBeforeItFliesAndEndsWithItsScene) {
    const proto::U16099 drop{kStartMap, 3500, 3900, {{support::kMaterialItem, 0, 1}}};
    const engine::Node& ground = sceneCtl().getDownEffLayer();
    const size_t before = ground.getChildrenCount();
    receive(drop);
    ASSERT_EQ(ground.getChildrenCount(), before + 1);
    // The handle turns empty once its node is destroyed, which is what runUntil waits for.
    const engine::Handle<engine::Node> burst = *ground.getChildren().back();
    advance(0.8);
    EXPECT_EQ(burst->getPosition(), engine::Vec2(3500, 3900));
    runUntil([&] { return !burst; }, 5);

    // This drop's scene goes while it still rests; the four seconds let its remaining steps come
    // due without their nodes.
    receive(drop);
    changeScene(kOtherMap);
    advance(4);
}

TEST_F(Hud, TheLevelUpHintsAreListedOnceAndCloseOnAChoice) {
    view().showLevelUpLayer();
    view().showLevelUpLayer();
    settle();
    EXPECT_EQ(textOf("levelUpList"), "日常任务|经验副本|离线挂机|护送画卷");
    shot("levelUpHints");
    tap("levelUpList/1/goButton");
    EXPECT_FALSE(isShown("levelUpLayer"));
}

}  // namespace
