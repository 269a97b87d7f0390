/*
 * Runs the panel shown inside the team dungeon, from entering the map to leaving it. The fixture
 * plays the server: it accepts the entry, changes the map, then sends fight records, which fill
 * the target lines and bring the panel in, and grade records, which drive the grade picture and
 * its countdown. Panel positions are exact only after a slide has finished, so fight() lets time
 * pass before it returns. The last test leaves the map and enters again to show that neither the
 * panel nor the grade outlives a run.
 */
#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_135.h"
#include "engine/ui/ImageView.h"
#include "game/base/NoticeEvent.h"
#include "game/common/GameItem.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/info/FuBenInfoTexts.h"
#include "game/multiFuben/MultiFubenRunTexts.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMultiFubenSceneInfoDungeon = 200;
constexpr int kFieldMap = 1001;
constexpr std::string_view kPanel = "MultiFubenSceneInfo";
/// Longer than a slide.
constexpr double kSlideDone = 0.2;

class TeamDungeonPanel : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        // The listener captures this fixture, so its scope ends before the game is taken down.
        scope.end();
        InGame::TearDown();
    }

    static FuBenMainCtrl& ctrl() { return *FuBenMainCtrl::instance; }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    // Takes the monster the dungeon row itself shows, so its name is known to be looked up by the
    // same id in the monster table.
    static uint32_t monster() { return proto::fit(ctrl().getBaseDataById(kMultiFubenSceneInfoDungeon)->mon_show.id); }

    /// Starts the run as the captain does; `before` comes from the server while the dungeon's map loads.
    void enter(const std::function<void()>& before = {}) {
        // The order matters: the request goes out, the server accepts with res 1, and the map
        // changes last. A record passed in `before` therefore arrives when there is no panel yet
        // to draw it.
        ctrl().enterMultiFuben();
        receive(proto::U13518{.id = kMultiFubenSceneInfoDungeon, .res = 1});
        if (before) before();
        const auto& row = *ctrl().getBaseDataById(kMultiFubenSceneInfoDungeon);
        changeScene(row.maps, engine::Vec2(row.enter_point.x, row.enter_point.y));
        settle();
    }
    void fight(std::vector<proto::FubenKillTarget> targets) {
        receive(proto::U13510{.id = kMultiFubenSceneInfoDungeon, .cell = 1, .mon = std::move(targets)});
        settle();
        // The first record starts a slide, and without this wait the panel would be caught
        // halfway, where neither panelIn() nor panelOut() holds.
        advance(kSlideDone);
    }
    // `later` is the grade the run falls to at `endTs`, not the one it holds now. The one held is
    // a step higher: 5 shows SSS with SS as the next.
    void grade(uint32_t endTs, uint8_t later) {
        receive(proto::U13520{.end_ts = endTs, .grade = later});
        settle();
    }

    // In means flush with the left edge and offering the button that hides it. Out, below, means
    // moved left by its full width with the other button on show.
    bool panelIn() {
        const engine::Node& root = find(kPanel);
        return root.getPosition().x == 0 && isShown("MultiFubenSceneInfo/hideBtn");
    }
    bool panelOut() {
        const engine::Node& root = find(kPanel);
        return root.getPosition().x == -root.getContentSize().width && isShown("MultiFubenSceneInfo/showBtn");
    }
    std::string gradeFrame() { return find<engine::ImageView>("gradeImg").getPicture().getFrameName(); }
    std::vector<int> passCells() {
        std::vector<int> shown;
        for (int i = 1; i <= 3; ++i) {
            engine::Node& node = find(fmt::format("passItem_{}", i));
            if (node.isVisible()) shown.push_back(getClass<GameItem>(node).getData()->base_id);
        }
        return shown;
    }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(TeamDungeonPanel, TheGradeLineShowsTheGradeHeldAndCountsDownOnlyAtItsTicks) {
    enter();
    ASSERT_TRUE(isOpen(kPanel));
    const std::string sample = textOf("timeText");
    // The end is 180 seconds away, so the first tick, a second later, reads 2 minutes 59.
    grade(now() + 180, 5);
    EXPECT_EQ(gradeFrame(), "settlement_sss.png");
    EXPECT_EQ(textOf("Text_72_0"), config::lang[MultiFubenRunTexts::kDropsTo]);
    EXPECT_EQ(textOf("gradeText"), "SS");
    EXPECT_FALSE(isShown("failedText"));
    EXPECT_EQ(textOf("timeText"), sample);  // nothing until the first tick
    advance(1);
    EXPECT_EQ(textOf("timeText"), "2分59秒");

    // The last grade falls to a failed run.
    grade(now() + 60, 0);
    EXPECT_EQ(gradeFrame(), "settlement_c.png");
    EXPECT_TRUE(isShown("failedText"));
    EXPECT_FALSE(isShown("Text_72_0"));
    EXPECT_EQ(textOf("gradeText"), "");

    // An end already past stops the count at its first tick, and the time keeps what it showed.
    advance(1);
    // The value after one tick of the 60 second count is kept here, to prove that the expired
    // record below never overwrites it.
    const std::string shown = textOf("timeText");
    grade(now() - 5, 2);
    advance(3);
    EXPECT_EQ(textOf("timeText"), shown);
    // The picture still follows the record although its time is over: falling to 2 means grade 3
    // is held.
    EXPECT_EQ(gradeFrame(), "settlement_a.png");

    // No grade stands above SSS: the line stays as it was.
    grade(now() + 300, 6);
    EXPECT_EQ(gradeFrame(), "settlement_a.png");
    EXPECT_EQ(textOf("gradeText"), "B");
    advance(2);
    EXPECT_EQ(textOf("timeText"), shown);
}

TEST_F(TeamDungeonPanel, StaysOutUntilTheFirstFightRecordWhichSlidesItInWithTheRewards) {
    // A grade from before the panel opened is drawn as it opens; the panel still waits for the fight.
    enter([this] { receive(proto::U13520{.end_ts = now() + 100, .grade = 4}); });
    // Falling to 4 means grade 5, SS, is held. The record came before the panel existed, so the
    // panel must have read it from the controller.
    EXPECT_EQ(gradeFrame(), "settlement_ss.png");
    EXPECT_TRUE(panelOut());
    // Before any fight record the button answers with a notice instead of a slide.
    tap("MultiFubenSceneInfo/showBtn");
    advance(kSlideDone);
    EXPECT_THAT(notices, ElementsAre(config::lang[FuBenInfoTexts::kNothingYet]));
    EXPECT_TRUE(panelOut());

    fight({{.base_id = monster(), .num = 12, .kill = 0}});
    EXPECT_TRUE(panelIn());
    std::vector<int> pass;
    for (const auto& gain : ctrl().getBaseDataById(kMultiFubenSceneInfoDungeon)->pass) pass.push_back(gain.base_id);
    EXPECT_EQ(passCells(), pass);

    // The player may slide it out; a later record changes the progress only.
    tap("MultiFubenSceneInfo/hideBtn");
    advance(kSlideDone);
    // Only the first record of a run slides the panel in; otherwise this one would undo the
    // player's choice.
    fight({{.base_id = monster(), .num = 12, .kill = 5}});
    EXPECT_TRUE(panelOut());
    EXPECT_EQ(textOf("targetValue_1"), "(5/12)");
    EXPECT_EQ(passCells(), pass);
}

TEST_F(TeamDungeonPanel, ShowsThreeTargetsAtMostAndEmptiesTheLinesWithoutOne) {
    enter();
    const std::string name = config::MonData.monster.at(static_cast<int>(monster())).name;
    fight({{.base_id = monster(), .num = 4, .kill = 1},
           {.base_id = monster(), .num = 3, .kill = 2},
           {.base_id = monster(), .num = 2, .kill = 0},
           {.base_id = monster(), .num = 1, .kill = 1}});
    for (int line = 1; line <= 3; ++line) {
        EXPECT_EQ(textOf(fmt::format("targetText_{}", line)), config::lang.format(FuBenInfoTexts::kDefeat, name));
    }
    EXPECT_EQ(textOf("targetValue_3"), "(0/2)");
    // The progress follows its target's text.
    const engine::Node& target = find("targetText_1");
    // The names differ in width, so the progress starts where the text ends and not at a fixed
    // place.
    EXPECT_FLOAT_EQ(find("targetValue_1").getBoundingBox().minX(), target.getBoundingBox().maxX());

    // A monster without a row leaves its line empty.
    fight({{.base_id = monster(), .num = 4, .kill = 2}, {.base_id = 999999, .num = 3, .kill = 2}});
    EXPECT_EQ(textOf("targetValue_1"), "(2/4)");
    for (const std::string_view line : {"targetText_2", "targetValue_2", "targetText_3", "targetValue_3"}) {
        EXPECT_EQ(textOf(line), "") << line;
    }
}

TEST_F(TeamDungeonPanel, EachRunGetsAFreshPanelAndTheGradeGoesWithTheRun) {
    enter();
    fight({{.base_id = monster(), .num = 12, .kill = 3}});
    grade(now() + 100, 3);
    // Going to a map outside the dungeon ends the run, which closes the panel and drops the grade
    // record.
    changeScene(kFieldMap);
    settle();
    EXPECT_FALSE(isOpen(kPanel));
    EXPECT_EQ(ctrl().getMultiGrade(), nullptr);

    enter();
    // The fight record of the first run does not count for the second, so the new panel starts
    // outside again.
    EXPECT_TRUE(panelOut());
    // The first run held S, a fall to 3. The new panel shows the C picture instead, so nothing was
    // carried over.
    EXPECT_EQ(gradeFrame(), "settlement_c.png");
    tap("MultiFubenSceneInfo/showBtn");
    EXPECT_TRUE(panelOut());
}

}  // namespace
}  // namespace game
