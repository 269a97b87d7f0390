/*
 * Checks the smaller parts of the main screen: the preview of coming functions, the battery, the
 * gather bar, a buff line, the buttons for two riders, the input strip and the names of
 * improvements. Tests of the preview edit the table first and then call reopen(), so that the
 * screen is built from the edited rows. The buff line and the rider panel are created from their
 * templates under the view's root and driven directly.
 */
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextField.h"
#include "game/doubleSteed/DoubleSteedPanel.h"
#include "game/main/BuffDescItem.h"
#include "game/main/HudScenario.h"
#include "game/main/InputPanelCtrl.h"
#include "game/main/StrongBtnItem.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/FakeDevice.h"
#include "sys/Globals.h"
#include "sys/Time.h"

namespace {

using namespace game;
using config::FunctionPreview;
using support::Hud;

// Makes a row that depends on the level alone. A card takes the name of a function's icon as its
// picture, the other kinds a title.
FunctionPreview previewAt(int level, FunctionPreview::Kind kind, int id, std::string desc) {
    return {.conds = config::UnlockType::Level,
            .level = level,
            .type = kind,
            .id = id,
            .desc = std::move(desc),
            .pos = {0, -20},
            .scale = 40,
            .name_res = kind == FunctionPreview::Kind::Card ? "fun_open_boss" : "title_text_role"};
}

TEST_F(Hud, ThePreviewMovesOnWithTheLevelAndAModelHidesTheIcons) {
    using enum FunctionPreview::Kind;
    // The preview shows the first row whose level is still above the role's. The row for level 10
    // is already passed, so the one for 51 comes first.
    config::edit(config::FunOpenData).DATA8 = {previewAt(10, Card, 0, "已开"), previewAt(51, Companion, 6001, "画卷"),
                                               previewAt(52, Companion, 6001, "再一卷"),
                                               previewAt(53, Mount, 2001, "坐骑"), previewAt(54, Card, 0, "首领")};
    reopen();
    advance(0.5);
    EXPECT_EQ(textOf("node_1"), "画卷");
    EXPECT_FALSE(isShown("btnNode"));
    // The handle does not keep the node: it turns false once the node is gone, which tells a kept
    // model from a replaced one.
    const engine::Handle<engine::Node> model = *find("modelNode").getChildren().at(0);
    EXPECT_GT(model->getChildren().at(0)->getContentSize().width, 0);

    setAttr("role_lev", 51);
    EXPECT_EQ(textOf("node_1"), "再一卷");
    // The rows for 51 and 52 show the same companion, so its model stays and only the text
    // changes. The mount of the row for 53 replaces it.
    EXPECT_TRUE(model);
    setAttr("role_lev", 52);
    EXPECT_FALSE(model);
    advance(0.5);
    shot("modelPreview");

    // The next row is a card, which uses node_2 and names the level that opens it.
    setAttr("role_lev", 53);
    EXPECT_FALSE(isShown("node_1"));
    EXPECT_EQ(textOf("node_2/bgImg"), "首领|54级开启");
    // No row lies above 54, so the preview goes and the icons return.
    setAttr("role_lev", 54);
    EXPECT_FALSE(isShown("node_2/bgImg"));
    EXPECT_TRUE(isShown("btnNode"));

    // The flag is global, so it is raised for this one level change and lowered at once, before
    // anything else can see it.
    globals.IS_EXAMINE = true;
    setAttr("role_lev", 55);
    globals.IS_EXAMINE = false;
    EXPECT_FALSE(isShown("btnNode"));
}

TEST_F(Hud, ThePreviewStandsAnAdvancementLinesLookAtItsStep) {
    config::edit(config::FunOpenData).DATA8 = {previewAt(51, FunctionPreview::Kind::GrownLook, 1, "坐骑")};
    reopen();
    advance(0.5);
    const engine::Node& model = *find("modelNode").getChildren().at(0);
    // Stops the test here if no look was made, since the next line reads the first child.
    ASSERT_FALSE(model.getChildren().empty()) << "the line's feature gives the skin of its step";
    EXPECT_GT(model.getChildren().at(0)->getContentSize().width, 0);
}

TEST_F(Hud, ALowBatteryFillsItsOwnBarAndAFailedReadingChangesNothing) {
    EXPECT_FALSE(isShown("battery_bg"));
    device().platform = engine::Platform::Android;
    struct Case {
        const char* reading;
        const char* bar;
        float percent;
    };
    // Below 20 the low bar takes over and spreads that range over its whole length: 19 / 20 is 95
    // percent. From 20 on the other bar shows the reading as it is. An unreadable answer leaves
    // the last state, bar and percent, in place.
    for (const auto& [reading, bar, percent] :
         {Case{"19", "battery_bar_0", 95}, {"20", "battery_bar_1", 20}, {"?", "battery_bar_1", 20}}) {
        device().nativeResults["getBatteryLevel"] = reading;
        // Just over 20 s, so that the battery has been read again before the check.
        advance(20.1);
        EXPECT_NE(isShown("battery_bar_0"), isShown("battery_bar_1")) << reading;
        EXPECT_TRUE(isShown(bar)) << reading;
        EXPECT_EQ(find<engine::LoadingBar>(bar).getPercent(), percent) << reading;
    }
}

TEST_F(Hud, TheGatherBarFillsWhileTheRoleGathers) {
    OperateCtl::instance->doGather(addMonster(kGatherable, {40, 0}).getRid());
    runUntil([&] { return isShown("barText"); }, 5);
    // One of two seconds makes half a bar. The tolerance of 3 covers the length of the frames.
    role().setGatherTime(2);
    advance(1);
    shot("gathering");
    EXPECT_NE(textOf("barText"), "");
    EXPECT_NEAR(find<engine::LoadingBar>("GatherBarNode/bar").getPercent(), 50, 3);
    changeScene(1002);
    EXPECT_FALSE(isShown("barText"));
}

TEST_F(Hud, ABuffLineCountsDownToZeroAndStaysEmptyWithoutARow) {
    auto& line = addTemplate<BuffDescItem>(view().root());
    line.root().setName("line");
    // No buff has the id 404: the line has to stay empty, and updating its time must do no harm.
    line.setData(404, 1, 0);
    line.updateTime();
    EXPECT_EQ(textOf("line/desc"), "");

    // 65 s ahead read as 00:01:05.
    line.setData(3, 1, sys::Time::instance->getServerTime() + 65);
    EXPECT_THAT(textOf("line"), testing::HasSubstr("战意 : "));
    EXPECT_THAT(textOf("line"), testing::HasSubstr("00:01:05"));
    // An end that is long past stops at zero instead of counting below it.
    line.setData(3, 1, 0);
    EXPECT_THAT(textOf("line"), testing::HasSubstr("00:00:00"));
}

TEST_F(Hud, TheTwoRiderButtonsFollowTheMountAndTheSeat) {
    const auto& panel = addTemplate<DoubleSteedPanel>(view().root());
    // The pair holds the button to invite first and the one to cancel second; at no step below are
    // both visible.
    const auto shown = [&] {
        return std::pair(panel.node("btn").isVisibleInTree(), panel.node("cancel_btn").isVisibleInTree());
    };
    // Mount 2001 has a single seat, so riding it offers nothing. Mount 2020 below has two.
    setAttrs({{"skin_steed", 2001}, {"status_steed", 1}});
    EXPECT_EQ(shown(), std::pair(false, false));
    setAttr("skin_steed", 2020);
    EXPECT_EQ(shown(), std::pair(true, false));
    setAttr("ride_double_status", 1);
    EXPECT_EQ(shown(), std::pair(false, true));
    setAttr("ride_double_status", 2);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(Hud, TheInputStripMirrorsTextAndComesBackEmpty) {
    InputPanelCtrl& strip = *InputPanelCtrl::instance;
    // A message before the strip was first shown must be harmless, though there is no panel to
    // write it to.
    strip.updateMsg("尚未出现");
    strip.showPanel();
    strip.updateMsg("有人组队吗");
    const engine::Node& root = *find("bg2").getParent();
    EXPECT_EQ(root.child<engine::TextField>("text").getString(), "有人组队吗");
    shot("inputStrip");
    tap(root.child("Button_1"));
    EXPECT_FALSE(root.isVisible());
    // The strip is shown again without a new message, and the text of the last time must be gone.
    strip.showPanel();
    EXPECT_TRUE(root.isVisible());
    EXPECT_EQ(root.child<engine::TextField>("text").getString(), "");
}

TEST_F(Hud, AnImprovementIsNamedByItsTypeAndStatus) {
    // The type alone may decide the name, or the value, the status or the achievement flag with
    // it. A combination without a name, such as Title with status 3, and an unknown type give an
    // empty text.
    const std::pair<StrongEntry, std::string_view> cases[] = {
        {{.type = "ExteriorGrown", .value = 1}, "坐骑进阶"},
        {{.type = "EquipStone"}, "宝石镶嵌"},
        {{.type = "FaBao", .achievement = true}, "法宝成就"},
        {{.type = "Title", .status = 2}, "称号升星"},
        {{.type = "Title", .status = 3}, ""},
        {{.type = "MarryView", .value = "toy", .status = 1}, "激活玩具"},
        {{.type = "Unknown"}, ""},
    };
    for (const auto& [entry, title] : cases) EXPECT_EQ(StrongBtnItem::titleOf(entry), title) << entry.type;
}

}  // namespace
