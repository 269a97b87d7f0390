/*
 * Checks the guide that compares a role's power with what its level is recommended, first as bare
 * rules and then in its window. The rules turn a level into a table row, a feature's power into a
 * percentage of that row's figure, and the percentage into a stage. The window tests enter the
 * world at level 150, register powers or edit unlocks where they need to, and only then open the
 * guide. They read its rows back through the layout and tap the buttons that lead on. Tests that
 * change what the server has reported close the guide and open it again, because a call to show it
 * while it is open changes nothing.
 */
#include "data/cfg/ActivityConst.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/StrongerData.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_168.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/interface/InterfaceCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/stronger/StrongerCtrl.h"
#include "game/stronger/StrongerRules.h"
#include "game/stronger/StrongerView.h"
#include "support/InGame.h"
#include "support/ShippedTables.h"
#include "sys/Time.h"
#include "util/BtnTree.h"

namespace game {
namespace {

using testing::ElementsAre;

// The rules

class StrongerRulesTest : public testing::Test {
protected:
    // The rules read the shipped tables, which are loaded once for the whole suite.
    static void SetUpTestSuite() { support::loadShippedTables(); }
};

TEST_F(StrongerRulesTest, AStageMustBePassedToBeReached) {
    // A stage is reached only above its threshold: 90.5 is past 90 and gives 4, while exactly 90
    // is past only 70 and gives 3. Exactly 50 passes nothing and stays at 1. Shares above 100 need
    // no special case.
    const std::pair<double, int> cases[] = {{90.5, 4}, {90, 3}, {70.01, 3}, {70, 2}, {50, 1}, {0, 1}, {250, 4}};
    for (const auto& [percent, stage] : cases) EXPECT_EQ(StrongerRules::stageOf(percent, "90,70,50"), stage) << percent;
    // Against three zeros even 1 percent is past every threshold, hence the highest stage.
    EXPECT_EQ(StrongerRules::stageOf(1, "bad"), 4);  // unreadable thresholds count as 0
}

TEST_F(StrongerRulesTest, TheRecommendationIsTheLastRowReachedAndNothingRecommendedIsNothingReached) {
    // The first row begins at level 101, so a lower level has none and callers must expect null.
    // Otherwise the last row whose level is not above the role's is taken: 150 falls back to 101,
    // 201 is its own row, and 5000 gets the last one.
    EXPECT_EQ(StrongerRules::rowFor(100), nullptr);
    EXPECT_EQ(StrongerRules::rowFor(150)->lev, 101);
    EXPECT_EQ(StrongerRules::rowFor(201)->lev, 201);
    EXPECT_EQ(StrongerRules::rowFor(5000)->lev, 1001);
    EXPECT_EQ(StrongerRules::stepOf(*StrongerRules::rowFor(5000)), 10);

    const config::StrongerFight& first = *StrongerRules::rowFor(101);
    EXPECT_EQ(StrongerRules::fightOf(first, 2001), 800000);
    // A feature that the row does not list gives no value at all, which differs from a
    // recommendation of 0.
    EXPECT_EQ(StrongerRules::fightOf(first, 4242), std::nullopt);
    EXPECT_DOUBLE_EQ(StrongerRules::percentOf(400000, 800000), 50);
    // The same 400000 that is half of the 800000 recommended from level 101 is only 38.3 percent
    // of the figure from level 201, so a share falls when the role grows into the next row and its
    // power does not.
    EXPECT_NEAR(StrongerRules::percentOf(400000, *StrongerRules::fightOf(*StrongerRules::rowFor(201), 2001)), 38.3,
                0.05);
    // Below the first recommendation, or for a feature that it leaves out, any power is an empty bar.
    EXPECT_EQ(StrongerRules::percentOf(400000, 0), 0);
    // A recommendation of 0 must be caught before the division, as 0 / 0 would give NaN and not an
    // empty bar.
    EXPECT_EQ(StrongerRules::percentOf(0, 0), 0);
}

// The forge's rows lead to its pages by their numbers, and each is recommended the power of its own page.
TEST_F(StrongerRulesTest, EachForgeRowIsRecommendedThePowerOfItsOwnPage) {
    const config::StrongerFight& first = *StrongerRules::rowFor(101);
    const std::tuple<std::string_view, std::string_view, int64_t> cases[] = {
        {"装备强化", "EquipStrength", 18720}, {"装备升级", "EquipUpgrade", 4680}, {"装备提品", "EquipQuality", 470400}};
    for (const auto& [name, page, fight] : cases) {
        const auto row = std::ranges::find(config::StrongerData.DATA1, name, &config::StrongerRow::name);
        ASSERT_NE(row, config::StrongerData.DATA1.end()) << name;
        // One number serves twice: it finds the page that the row jumps to, and it is the key of
        // the recommended power. For 装备强化 it must lead both to EquipStrength and to 18720, so a
        // wrong number would show the figure of another page.
        const config::TabJump* tab = config::FunOpenData.DATA6.find(row->deply.id);
        ASSERT_NE(tab, nullptr) << name;
        EXPECT_EQ(tab->tab, page) << name;
        EXPECT_EQ(StrongerRules::fightOf(first, row->deply.id), fight) << name;
    }
}

TEST_F(StrongerRulesTest, GradesGoByTheFirstThresholdReachedAndOtherRowsHaveNone) {
    // Grades include their threshold, unlike stages: 500000 is already "sss" and 499999 is "ss".
    // Below the last threshold, and at level 201 with any power, the grade is "c".
    const std::tuple<int, int64_t, std::string> cases[] = {
        {101, 500000, "sss"}, {101, 499999, "ss"}, {101, 200000, "b"}, {101, 199999, "c"}, {201, 9000000, "c"}};
    for (const auto& [lev, power, grade] : cases) EXPECT_EQ(StrongerRules::gradeOf(lev, power), grade) << power;
}

// The window

constexpr int kOwnMountPower = 400000;

class StrongerGuide : public support::InGame {
protected:
    void SetUp() override {
        boot();
        // The first levels of rebirth, with every function's unlock but the mount's and the equipment's reached.
        enterWorld({{"role_lev", 150}, {"role_fc", 500000}});
        // Done here because every test of the window starts from this state.
        AchievementCtrl::instance->getAchieveMentClose();  // the level's achievement would cover the banner
        peer().clearSent();
    }

    // For use after open(), since it reaches for the guide's view.
    static StrongerView& window() { return StrongerCtrl::instance->view<StrongerView>(); }
    void open(std::optional<int> group = {}) {
        StrongerCtrl::instance->showView(group);
        settle();
    }
    // Counts up until a row is missing, so the rows must be numbered from 0 without a gap. An
    // empty list gives no names.
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        for (int i = 0; findNode(fmt::format("listItem/{}", i)); ++i) {
            names.push_back(textOf(fmt::format("listItem/{}/Text_24", i)));
        }
        return names;
    }
    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }
    float barOf(int row) { return find<engine::LoadingBar>(fmt::format("listItem/{}/bar", row)).getPercent(); }
    void tapGroup(int tab) { tap(window().getBtnTree()->getBigButton(tab)); }
};

TEST_F(StrongerGuide, ItsEntryOpensItOnTheFirstGroupThoughTheShippedUnlockHidesTheMainScreenButton) {
    EXPECT_FALSE(isShown("fun_open_stronger"));
    FuncOpenConfig::open("fun_open_stronger");
    settle();
    EXPECT_TRUE(isOpen("StrongerUI"));
    EXPECT_THAT(rowNames(), ElementsAre("神兵进阶", "灵宠进阶", "装备符文"));
}

TEST_F(StrongerGuide, TheBannerComparesThePowerWithTheRecommendationOfTheLevel) {
    open();
    EXPECT_EQ(textOf("myPower"), "500000");
    // Level 150 uses the row of level 101, which recommends 600000.
    EXPECT_EQ(textOf("NeedPower"), "600000");
    EXPECT_TRUE(isShown("stage_image"));
    EXPECT_EQ(frameOf("stage_num"), "dx_2_1.png");
    // The grade goes by the power itself and not by the share: 500000 is only 83 percent of the
    // recommendation and still earns the top grade.
    EXPECT_EQ(frameOf("Image_5"), "settlement_sss.png");
    shot("powers");
}

TEST_F(StrongerGuide, BelowTheFirstRecommendationEveryShareIsAnEmptyBar) {
    // The registration is a local object, held until the test ends, so that the row has a power to
    // tell while the window is open.
    const FuncOpenRegistration strongMount("fun_open_weapon_c",
                                           {.getAllPower = [](const Value&) -> int64_t { return kOwnMountPower; }});
    // The cast assigns only the unlock part of the table row and leaves its other fields as
    // shipped. With the condition lowered to level 1, the weapon row is there at level 100 too.
    static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA3[2002]) = {config::UnlockType::Level, 1};
    // One level below the first row of recommendations, so the needed power is 0 and the 400000
    // registered above gives a share of 0.
    setAttr("role_lev", 100);
    open();
    EXPECT_EQ(textOf("NeedPower"), "0");
    EXPECT_FALSE(isShown("stage_image"));
    EXPECT_FALSE(isShown("stage_num"));
    EXPECT_EQ(frameOf("Image_5"), "settlement_c.png");
    ASSERT_THAT(rowNames(), ElementsAre("神兵进阶"));
    EXPECT_EQ(frameOf("listItem/0/Image_1"), "label_1.png");
    EXPECT_EQ(barOf(0), 0);
}

TEST_F(StrongerGuide, EachShareIsStagedAgainstWhatItsFeatureIsRecommended) {
    // 878712 is recommended for the weapon line, 877812 for the pet line.
    const FuncOpenRegistration weapon("fun_open_weapon_c",
                                      {.getAllPower = [](const Value&) -> int64_t { return 790840; }});
    const FuncOpenRegistration pet("fun_open_pet_c", {.getAllPower = [](const Value&) -> int64_t { return 2000000; }});
    open();
    EXPECT_THAT(rowNames(), ElementsAre("神兵进阶", "灵宠进阶", "装备符文"));
    // 90 percent of 878712 is 790840.8, so 790840 falls just short and stays in stage 3. One point
    // more would give stage 4. The number in the label is the stage.
    EXPECT_EQ(frameOf("listItem/0/Image_1"), "label_3.png");  // 89.99 %
    EXPECT_NEAR(barOf(0), 90, 0.01);
    EXPECT_EQ(frameOf("listItem/1/Image_1"), "label_4.png");
    // 2000000 is more than twice the recommendation, and the bar stops at 100.
    EXPECT_EQ(barOf(1), 100);
    EXPECT_EQ(frameOf("listItem/2/Image_1"), "label_1.png");  // the runes tell no power
    // A feature without a power still has its button, so the guide can lead to it.
    EXPECT_TRUE(isShown("listItem/2/btn_1"));
    EXPECT_FALSE(isShown("listItem/0/layer_2"));
    shot("shares");

    tap("listItem/0/btn_1");
    EXPECT_TRUE(InterfaceCtrl::instance->isShown());  // on the weapon line
    EXPECT_FALSE(isOpen("StrongerUI"));
}

TEST_F(StrongerGuide, OpensOnTheGroupAskedForAndKeepsItWhileOpen) {
    open(2);
    util::BtnTree& tree = *window().getBtnTree();
    EXPECT_EQ(tree.getBigButton(1).getTitleText(), "我要变强");
    EXPECT_EQ(tree.getBigButton(2).getTitleText(), "提升等级");
    EXPECT_EQ(tree.getBigButton(3).getTitleText(), "获取材料");
    EXPECT_THAT(rowNames(), ElementsAre("蟠桃宴"));

    // The group asked for counts only when the window opens. After that only a tap on a group
    // changes the rows.
    open(3);  // open already: nothing changes
    EXPECT_THAT(rowNames(), ElementsAre("蟠桃宴"));
    tapGroup(3);
    EXPECT_THAT(rowNames(), ElementsAre("美人护送", "财神到"));
    // A second tap on the chosen group must neither fold it nor empty the list.
    tapGroup(3);
    EXPECT_THAT(rowNames(), ElementsAre("美人护送", "财神到"));
    tapGroup(1);
    EXPECT_EQ(rowNames().size(), 3u);

    tap("btnClose");
    // With nothing to show for group 9, the window falls back to the first group.
    open(9);  // a group without entries
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"神兵进阶", "灵宠进阶", "装备符文"}));
}

TEST_F(StrongerGuide, ActivitiesShowHowTheyStandTodayAndRunningOnesLeadToThemselves) {
    // Noon on the first day: the feast runs by the schedule, the mammon comes at three, the escort not before the
    // second day.
    open(3);
    // No button leads to an activity that is not running. Its place is taken by a text, green when
    // nothing comes today and red when a later hour is given.
    EXPECT_FALSE(isShown("listItem/0/btn_1"));
    EXPECT_EQ(textOf("listItem/0/timeLabel"), "今日无活动");
    EXPECT_EQ(find<engine::Text>("listItem/0/timeLabel").getTextColor(), (engine::Color{151, 255, 105}));
    EXPECT_EQ(textOf("listItem/1/timeLabel"), "15:00开启");
    EXPECT_EQ(find<engine::Text>("listItem/1/timeLabel").getTextColor(), (engine::Color{255, 0, 0}));
    EXPECT_TRUE(isShown("listItem/1/layer_2"));
    EXPECT_EQ(frameOf("listItem/1/imgCurStar3"), "star_3.png");
    EXPECT_EQ(frameOf("listItem/1/imgCurStar4"), "star_0.png");
    shot("activities");

    // Until the server says that the feast runs, the text is the layout's, whatever the cell showed before.
    tapGroup(2);
    EXPECT_FALSE(isShown("listItem/0/btn_1"));
    EXPECT_EQ(textOf("listItem/0/timeLabel"), "已結束");
    // The guide has to be closed before it is opened again, or the status received in between
    // would not be shown.
    tap("btnClose");
    receive(proto::U16800{{.act_id = 3, .act_status = config::ACTIVITY::ACT_STATUS_ACTIVE, .end_ts = 0}});
    open(2);
    tap("listItem/0/btn_1");  // the feast has no place to walk to
    EXPECT_FALSE(isOpen("StrongerUI"));
    EXPECT_FALSE(OperateCtl::instance->isFindingWay());
}

TEST_F(StrongerGuide, ADungeonLeadsOnWhileItsLobbyHasSomethingLeftToDo) {
    auto& unlocks = config::edit(config::FunOpenData);
    // Two unlocks stand in the way, that of the guide's jump and that of the dungeon's lobby, and
    // both are lowered to level 1 to bring the row into group 2.
    static_cast<config::Unlock&>(unlocks.DATA6[51]) = {config::UnlockType::Level, 1};
    static_cast<config::Unlock&>(unlocks.DATA4["JingyanFuben"]) = {config::UnlockType::Level, 1};
    open(2);
    ASSERT_EQ(rowNames(), (std::vector<std::string>{"经验副本", "蟠桃宴"}));
    EXPECT_FALSE(isShown("listItem/0/btn_1"));  // before the counts come, nothing is known to be left
    EXPECT_EQ(textOf("listItem/0/timeLabel"), "今日已完成");
    tap("btnClose");

    constexpr int kExpDungeon = 3;
    // With a count of 1 for this dungeon, the button replaces the text that the day's runs are
    // done.
    receive(proto::U13500{.list = {{.id = kExpDungeon, .count = 1}}});
    open(2);
    tap("listItem/0/btn_1");
    EXPECT_FALSE(isOpen("StrongerUI"));
    EXPECT_TRUE(isOpen("JingyanView"));
}

TEST_F(StrongerGuide, AnActivityWithAPlaceIsWalkedToAndItsJumpWaitsForTheArrival) {
    // The test world starts at noon of the first day. A day of 86400 seconds and another three and
    // a half hours make 15:30 of the second, when the escort may run.
    const int64_t tomorrow = sys::Time::instance->getServerTime() + 86400 + 3 * 3600 + 1800;  // 15:30 on day 2
    sys::Time::instance->setServerTime(tomorrow);
    sys::Time::instance->setServerTime(tomorrow + 1);
    receive(proto::U16800{{.act_id = 5, .act_status = config::ACTIVITY::ACT_STATUS_ACTIVE, .end_ts = 0}});
    open(3);
    ASSERT_EQ(rowNames(), (std::vector<std::string>{"美人护送", "财神到"}));
    tap("listItem/0/btn_1");
    EXPECT_FALSE(isOpen("StrongerUI"));
    // The same tap on the feast starts no walk, as it has no place. Here the guide closes and the
    // role sets out.
    EXPECT_TRUE(OperateCtl::instance->isFindingWay());
}

}  // namespace
}  // namespace game
