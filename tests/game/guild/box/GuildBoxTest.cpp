/*
 * Plays the guild box through simulated messages: the panel over the guild's map, the seat panel
 * that takes its place when no play is on, the screen for feeding the box, and the way to it. A
 * running activity together with a known state other than the end decides between the two panels,
 * so tests set these with runActivity and box around the change of map. The scene panel is divided
 * into sections, with state n drawn in section n + 1. Later messages change single values such as
 * hp, monsters left or an end time.
 */
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/GuildBoxData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_154.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_304.h"
#include "engine/ui/LoadingBar.h"
#include "game/fuben/FuBenTexts.h"
#include "game/guild/box/GuildBoxCtrl.h"
#include "game/guild/box/GuildBoxTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/sysSet/SysSetCtrl.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr int kFieldMap = 1001;
/// A field map of the shipped table, made the guild's map for these tests.
constexpr int kGuildMap = 1002;
constexpr int kBossMap = 1104;
constexpr std::string_view kPanel = "GuildBoxSceneUI";
constexpr std::string_view kSeat = "GuildSeatSceneUI";
constexpr std::string_view kFeed = "GuildBoxUI";
constexpr int kFeedItem = 4000203;

class GuildBox : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        config::edit(config::MapData).scene[kGuildMap].type = config::SceneType::GUILD_MAP;
    }

    static int64_t now() { return sys::Time::instance->getServerTime(); }
    static OperateCtl& operate() { return *OperateCtl::instance; }
    static GuildBoxModel& model() { return GuildBoxCtrl::instance->getModel(); }

    void runActivity(int64_t secondsLeft, int8_t status = config::ACTIVITY::ACT_STATUS_ACTIVE) {
        // The message needs the activity's id, while the tests know only its type, so the row is
        // looked up in the shipped table.
        const auto row = std::ranges::find(config::ActiveHallData.DATA1, config::ACTIVITY::ACT_TYPE_GUILD_BOX,
                                           &config::ActivityRow::type);
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        ASSERT_NE(row, config::ActiveHallData.DATA1.end());
        receive(proto::U16800{
            {.act_id = proto::fit(row->id), .act_status = status, .end_ts = proto::fit(now() + secondsLeft)}});
    }
    void goTo(int mapId) {
        changeScene(mapId);
        settle();
    }
    // Sends the whole state at once with an hp of 10000, which is the full value that the
    // percentages are taken from.
    void box(uint8_t state, uint8_t level = 1) { receive(proto::U30401{.state = state, .hp = 10000, .lv = level}); }
    // Fits the questions whose button is sureBtn. The question before the higher call uses
    // confirmButton and cancelButton and has to be answered by hand.
    void tapAndConfirm(std::string_view button) {
        tap(button);
        tap("sureBtn");
    }
    bool hasRedPoint(std::string_view path) { return util::Tools::hasRedPoint(find<engine::Node>(path)); }
    float barOf(std::string_view path) { return find<engine::LoadingBar>(path).getPercent(); }
    bool shownSection(int n) { return isShown(fmt::format("{}/state_{}", kPanel, n)); }
};

TEST_F(GuildBox, ArrivingWhileTheBoxWaitsArrangesTheHudAndOffersTheCall) {
    // The end is kept as an absolute time, because the clock moves on while the map changes and
    // the texts are compared with the time left at that later moment.
    const int64_t end = now() + 20 * 60;
    runActivity(end - now());
    box(0);
    EXPECT_FALSE(isOpen(kPanel) || isOpen(kSeat)) << "the state comes in a field map, which is no place for them";

    goTo(kGuildMap);
    ASSERT_TRUE(isOpen(kPanel));
    EXPECT_FALSE(isOpen(kSeat));
    for (const char* part :
         {"MapPanelNode", "NewPanelNode", "TaskPanelNode", "SitPanelNode", "GuideTaskPanelNode", "activityNode"})
        EXPECT_FALSE(isShown(part)) << part;
    EXPECT_TRUE(isShown("SkillPanelNode"));
    EXPECT_TRUE(isShown("RolePanelNode"));
    EXPECT_TRUE(operate().isHang()) << "automatic battle starts on landing";
    EXPECT_TRUE(role().isOnChassis());

    EXPECT_TRUE(shownSection(1));
    for (int n = 2; n <= 7; ++n) EXPECT_FALSE(shownSection(n)) << n;
    // The landing takes a moment of the virtual clock; a tick falls anywhere in the server's second.
    const auto shownNow = [&](int64_t target) {
        return testing::AnyOf(util::Tools::formatTime2(target - now()), util::Tools::formatTime2(target - now() + 1));
    };
    EXPECT_THAT(textOf("title_time_txt"), shownNow(end));
    EXPECT_THAT(textOf("state1_time_txt"), shownNow(end - 300)) << "the automatic call comes 300 s before the end";
    // The same state told again must not move the target of the automatic call; it hangs on the
    // activity's end, not on when the message came.
    receive(proto::U30401{.state = 0, .hp = 10000, .lv = 1});
    EXPECT_THAT(textOf("state1_time_txt"), shownNow(end - 300));
    EXPECT_EQ(textOf("boss_name_txt"), "青铜宝箱");
    EXPECT_TRUE(isShown("state1_goods_3"));
    EXPECT_FALSE(isShown("state1_goods_4")) << "three rewards";
    shot("waiting");

    tap("call_btn");
    // Type 1 is the ordinary call; the higher box is called with type 2.
    EXPECT_EQ(sent<proto::P30406>().type, 1);

    goTo(kFieldMap);
    EXPECT_FALSE(isOpen(kPanel) || isOpen(kSeat));
    EXPECT_TRUE(isShown("TaskPanelNode"));

    // Nor do they stay over another kind of scene reached straight from the guild's map.
    goTo(kGuildMap);
    ASSERT_TRUE(isOpen(kPanel));
    goTo(kBossMap);
    EXPECT_FALSE(isOpen(kPanel) || isOpen(kSeat));
}

TEST_F(GuildBox, WithoutAPlayTheGuildMapShowsTheSeatPanelAndStartsNoFight) {
    runActivity(600);
    goTo(kGuildMap);
    ASSERT_TRUE(isOpen(kSeat));
    EXPECT_FALSE(isOpen(kPanel)) << "no state has been told";
    EXPECT_EQ(textOf("title_txt"), config::lang[2717]);
    EXPECT_FALSE(operate().isHang());

    // Refusing the question must leave the seat panel open and send nothing.
    tap("exit_btn");
    tap("cancelBtn");
    EXPECT_TRUE(isOpen(kSeat));
    EXPECT_FALSE(hasSent<proto::P13014>());
    tapAndConfirm("exit_btn");
    EXPECT_TRUE(hasSent<proto::P13014>());
    // The panel closes on the confirmation itself; no change of scene has been received yet.
    EXPECT_FALSE(isOpen(kSeat));
}

TEST_F(GuildBox, OnlyARunningActivityAndAKnownStateOtherThanTheEndBringThePanel) {
    struct Case {
        std::optional<int8_t> activity;
        std::optional<uint8_t> state;
        bool panel;
    };
    // State 0 counts as known, so the first case opens the panel. State 7 is the end and does not,
    // even with the activity running. State 1 would do, but neither preparation nor settlement
    // counts as running.
    for (const Case& c :
         {Case{config::ACTIVITY::ACT_STATUS_ACTIVE, 0, true}, Case{config::ACTIVITY::ACT_STATUS_ACTIVE, 7, false},
          Case{config::ACTIVITY::ACT_STATUS_PREPARE, 1, false}, Case{config::ACTIVITY::ACT_STATUS_SETTLEMENT, 1, false},
          Case{std::nullopt, 3, false}}) {
        // Drops the state left by the previous case, so that each case is judged by its own.
        model().clean();
        if (c.activity) runActivity(600, *c.activity);
        if (c.state) box(*c.state);
        goTo(kGuildMap);
        EXPECT_EQ(isOpen(kPanel), c.panel) << int(c.state.value_or(99));
        // One of the two panels is open in every case, never both and never neither.
        EXPECT_NE(isOpen(kSeat), c.panel);
        // Leaving the map makes the next goTo a fresh arrival, on which the choice of panel is
        // made again.
        goTo(kFieldMap);
    }
}

TEST_F(GuildBox, TheWholeStateOpensThePanelOnceAndTheEndGivesWayToTheSeat) {
    runActivity(600);
    goTo(kGuildMap);
    ASSERT_TRUE(isOpen(kSeat));
    // The player is already in the map when the state arrives, so the panels have to change places
    // without another arrival.
    box(1);
    ASSERT_TRUE(isOpen(kPanel));
    EXPECT_FALSE(isOpen(kSeat));
    EXPECT_TRUE(shownSection(2));
    EXPECT_EQ(textOf("state2_monster_txt"), config::lang.format(GuildBoxTexts::kMonstersComing, 2));

    // The hp is out of 10000 and is cut to whole percents: 9999 gives 99% and 50 gives 0%. The bar
    // follows the same integer division by 100.
    for (const auto& [hp, shown] : {std::pair{10000, "100%"}, {9999, "99%"}, {50, "0%"}}) {
        receive(proto::U30403{.hp = proto::fit(hp)});
        EXPECT_EQ(textOf("state2_precent_txt"), shown);
        EXPECT_EQ(barOf("state2_bar"), hp / 100);
    }
    shot("box up");
    receive(proto::U30402{.state = 8});
    EXPECT_TRUE(isOpen(kPanel)) << "a state beyond the end hides every section and nothing else";
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(shownSection(n));

    receive(proto::U30402{.state = 7});
    EXPECT_FALSE(isOpen(kPanel));
    EXPECT_TRUE(isOpen(kSeat));
}

TEST_F(GuildBox, TheHigherBoxIsCalledForItsPriceAfterTheQuestion) {
    runActivity(600);
    goTo(kGuildMap);
    box(0, 2);
    // The names are sent before the state because the name lines are filled when their section is
    // drawn.
    receive(proto::U30405{.call = "", .called = "青云"});
    receive(proto::U30402{.state = 3});
    ASSERT_TRUE(shownSection(4));
    EXPECT_EQ(textOf("state4_need_txt"), "300");
    EXPECT_EQ(textOf("state4_call_txt"), "青云");
    EXPECT_EQ(textOf("boss_name_txt"), "白银秘匣");
    EXPECT_TRUE(isShown("state4_goods_2"));
    EXPECT_FALSE(isShown("state4_goods_3")) << "two call rewards";
    shot("higher box callable");

    // The price of 300 appears again in the question. Refusing it sends nothing, and the count of
    // 1 after the second attempt shows that confirming sends a single request.
    tap("super_call_btn");
    EXPECT_THAT(screenText(), HasSubstr(config::lang.format(GuildBoxTexts::kConfirmHigherCall, 300)));
    tap("cancelButton");
    EXPECT_FALSE(hasSent<proto::P30406>());
    tap("super_call_btn");
    tap("confirmButton");
    EXPECT_EQ(countSent<proto::P30406>(), 1);
    EXPECT_EQ(sent<proto::P30406>().type, 2);

    // The caller's name is a player's text, shown as it was written.
    receive(proto::U30405{.call = "<font color='#ff0000'>甲</font>", .called = "青云"});
    receive(proto::U30402{.state = 4});
    EXPECT_THAT(textOf("state5_call_name_txt"), HasSubstr("<font color='#ff0000'>甲</font>"));
    shot("higher box up");
    // The number of monsters is told before the state that shows it, so it has to be kept and then
    // drawn with section 6.
    receive(proto::U30404{.mon_num = 9});
    receive(proto::U30402{.state = 5});
    EXPECT_EQ(textOf("state6_left_txt"), "9");
    // The new caller's name comes both before and after a monster count. The count is redrawn as 8
    // on its own, while the caller line still shows the earlier name.
    receive(proto::U30405{.call = "乙", .called = ""});
    receive(proto::U30404{.mon_num = 8});
    receive(proto::U30405{.call = "乙", .called = ""});
    EXPECT_EQ(textOf("state6_left_txt"), "8");
    EXPECT_THAT(textOf("state6_call_name_txt"), HasSubstr("甲")) << "the caller line waits for a full draw";
    shot("higher wave");
}

TEST_F(GuildBox, TheMonsterWaveCountsDownToItsEndAndStopsOnTheLastSecond) {
    runActivity(600);
    goTo(kGuildMap);
    receive(proto::U30401{.state = 2, .lv = 1, .mon_num = 2, .time = proto::fit(now() + 3)});
    ASSERT_TRUE(shownSection(3));
    EXPECT_TRUE(isShown("kill_img"));
    EXPECT_EQ(textOf("state3_left_txt_0"), "2");
    EXPECT_EQ(textOf("state3_left_time_txt"), "00:03");
    // Five seconds runs past the end, which was 3 seconds away; the text stays on 00:01 and never
    // reaches 00:00.
    advance(5);
    EXPECT_EQ(textOf("state3_left_time_txt"), "00:01");
    shot("wave");

    // A new end time restarts a count that had already run out, without the state being told
    // again.
    receive(proto::U30411{.time = proto::fit(now() + 60)});
    EXPECT_EQ(textOf("state3_left_time_txt"), "01:00");
    receive(proto::U30411{.time = 0});
    advance(3);
    EXPECT_EQ(textOf("state3_left_time_txt"), "01:00") << "an end time of 0 only stops the count";
}

TEST_F(GuildBox, TheFeedScreenDrawsTheLevelThatTheServerTells) {
    runActivity(600);
    goTo(kGuildMap);
    box(0);
    // The bag holds no feed item yet, so the button carries no dot.
    EXPECT_FALSE(hasRedPoint("juanbao_btn"));
    tap("juanbao_btn");
    ASSERT_TRUE(isOpen(kFeed));
    EXPECT_TRUE(hasSent<proto::P30407>());

    // At level 1 the bar needs 10, so an exp of 7 reads 7/10 and fills 70 percent.
    receive(proto::U30408{.lv = 1, .exp = 7});
    EXPECT_EQ(textOf("bar_txt"), "7/10");
    EXPECT_FLOAT_EQ(barOf("GuildBoxUI/bar"), 70);
    EXPECT_EQ(textOf("cur_name_txt"), "青铜宝箱");
    EXPECT_EQ(textOf("next_name_txt"), "白银宝箱");
    EXPECT_EQ(textOf("num_txt"), "拥有帮贡袋：0");
    EXPECT_FALSE(hasRedPoint("GuildBoxUI/juanbao_btn"));
    // The scene panel underneath has a button of the same name, so the path has to name the
    // screen.
    tap("GuildBoxUI/juanbao_btn");
    EXPECT_TRUE(hasSent<proto::P30409>()) << "the server judges a feed without the item";

    // The bag's changes move the dots at once; the count waits for the server.
    receive(proto::U16003{config::STORAGETYPE_BAG, {support::itemEntry(1, kFeedItem, 3)}});
    EXPECT_TRUE(hasRedPoint("GuildBoxUI/juanbao_btn"));
    EXPECT_TRUE(hasRedPoint(fmt::format("{}/juanbao_btn", kPanel)));
    EXPECT_EQ(textOf("num_txt"), "拥有帮贡袋：0");
    receive(proto::U30408{.lv = 1, .exp = 8});
    EXPECT_EQ(textOf("num_txt"), "拥有帮贡袋：3");
    shot("two levels");
    // Removes the stack added above; the dot disappears without another level message.
    receive(proto::U16004{config::STORAGETYPE_BAG, {{1, kFeedItem}}});
    EXPECT_FALSE(hasRedPoint("GuildBoxUI/juanbao_btn"));

    // At the highest level one block stands alone.
    const int top = std::ranges::max(config::GuildBoxData.guildbox, {}, &config::GuildBoxRow::lev).lev;
    receive(proto::U30408{.lv = proto::fit(top), .exp = 0});
    EXPECT_TRUE(isShown("cur_mc"));
    for (const char* part : {"next_mc", "arrow_img", "GuildBoxUI/bar", "bar_5", "Text_14_1_1"})
        EXPECT_FALSE(isShown(part)) << part;
    EXPECT_EQ(find<engine::Node>("cur_mc").getPosition().x, 500);
    // The state is still 0, so section 1 stays, but the level told to the feed screen also changes
    // the box's name on the scene panel.
    EXPECT_TRUE(shownSection(1)) << "the scene panel follows the level too";
    EXPECT_EQ(textOf("boss_name_txt"), "紫晶宝箱");
}

TEST_F(GuildBox, TheWayToTheBoxWalksInTheGuildMapAndAsksForItElsewhere) {
    // Outside the guild's map there is nothing to walk to, so the call sends a request and starts
    // no walk.
    GuildBoxCtrl::instance->enterSceneMap(900, 1000);
    EXPECT_TRUE(hasSent<proto::P15443>());
    EXPECT_FALSE(operate().isFindingWay());

    goTo(kGuildMap);
    // Fly shoes are switched on so that their absence below comes from this walk and not from the
    // setting.
    SysSetCtrl::instance->model().setAutoShoesStatus(true);
    // Forgets the request sent from the field map, which the last check would otherwise find.
    peer().clearSent();
    GuildBoxCtrl::instance->enterSceneMap(-5, 1000);
    GuildBoxCtrl::instance->enterSceneMap(900, 1'000'000);
    EXPECT_FALSE(operate().isFindingWay()) << "a point off the map is ignored";
    GuildBoxCtrl::instance->enterSceneMap(900, 700);
    EXPECT_TRUE(operate().isFindingWay());
    EXPECT_FALSE(hasSent<proto::P12024>()) << "never by fly shoes, whatever the setting";
    EXPECT_FALSE(hasSent<proto::P15443>());
}

}  // namespace
}  // namespace game
