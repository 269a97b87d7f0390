/*
 * Plays the information panels shown inside a dungeon: the fixture enters as a lobby would, feeds
 * in server records, and reads back texts, item cells and positions. Target records go through
 * fight and kill counts through expFight; both wait until a slide has ended, so a panel is then at
 * rest, in or out. What reaches the player as a notice is gathered in one list by a listener that
 * lives from SetUp to TearDown. The tests rely on the order of records, since some contents are
 * filled once per stay and others move with each record.
 */
#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_135.h"
#include "engine/ui/ImageView.h"
#include "game/base/NoticeEvent.h"
#include "game/common/GameItem.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/info/FuBenInfoTexts.h"
#include "support/Finger.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Changing to this map ends a stay in a dungeon; see backToField.
constexpr int kFuBenInfoPanelsFieldMap = 1001;
// These ids pick the row in getBaseDataById, and the same number goes into the records sent for
// that dungeon.
constexpr int kExpDungeon = 3;
constexpr int kMountDungeon = 1;
constexpr int kTower = 4;
constexpr int kBeautyChapter = 301;
constexpr int kCoupleDungeon = 400;
/// Longer than a slide.
constexpr double kSlideDone = 0.2;

/// What a shown cell holds.
struct Cell {
    int base_id = 0;
    int64_t num = 0;
    // ElementsAre compares whole cells with this, so the right item in the wrong quantity still
    // fails.
    bool operator==(const Cell&) const = default;
};

// Fixture for the panel tests. Enter a dungeon before asking for a panel, as its nodes are looked
// up by layout name.
class InfoPanels : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    // The listener captures this, so it has to end before the base takes the game down.
    void TearDown() override {
        scope.end();
        InGame::TearDown();
    }

    static FuBenMainCtrl& ctrl() { return *FuBenMainCtrl::instance; }

    /// Enters as a lobby does; `before` comes from the server while the dungeon's map loads.
    void enter(int id, const std::function<void()>& before = {}) {
        // The request alone does not start the stay. The answer with res 1 follows, then the
        // records of `before`, and the map change comes last, so those records arrive while no
        // panel is open yet.
        ctrl().enterFuben(*ctrl().getBaseDataById(id));
        receive(proto::U13518{.id = proto::fit(id), .res = 1});
        if (before) before();
        const auto& row = *ctrl().getBaseDataById(id);
        changeScene(row.maps, engine::Vec2(row.enter_point.x, row.enter_point.y));
        settle();
    }
    // Leaves by a map change alone, as when the server moves the role out. A test that wants the
    // player's own way out calls exitFuben first.
    void backToField() {
        changeScene(kFuBenInfoPanelsFieldMap);
        settle();
    }
    // Sends one target record whose monster is the dungeon's own mon_show, so the panel can find
    // its name; a test of an unknown monster builds the record itself. In the beauty and tower
    // dungeons `cell` is the floor. The wait at the end also covers a slide that a tap just before
    // the call has begun.
    void fight(int id, int cell, int kill, int num = 30) {
        receive(proto::U13510{.id = proto::fit(id),
                              .cell = proto::fit(cell),
                              .mon = {{.base_id = proto::fit(ctrl().getBaseDataById(id)->mon_show.id),
                                       .num = proto::fit(num),
                                       .kill = proto::fit(kill)}}});
        settle();
        advance(kSlideDone);
    }
    // The experience dungeon's counterpart of fight: it carries no dungeon id and no monster, just
    // the totals.
    void expFight(int kill, int total = 600, int64_t exp = 0) {
        receive(proto::U13505{.total = proto::fit(total), .kill = proto::fit(kill), .exp = exp});
        settle();
        advance(kSlideDone);
    }

    /// Whether the panel of that layout rests in, on the screen.
    bool panelIn(std::string_view layout) {
        // In means an x of exactly 0 with the hide button alone. A panel in the middle of its
        // slide is neither in nor out, so let the slide end before asking.
        const engine::Node& root = find(layout);
        return root.getPosition().x == 0 && isShown(fmt::format("{}/hideBtn", layout)) &&
               !isShown(fmt::format("{}/showBtn", layout));
    }
    bool panelOut(std::string_view layout) {
        const engine::Node& root = find(layout);
        // Out means moved left by the panel's full width, with the button that brings it back
        // still shown.
        return root.getPosition().x == -root.getContentSize().width && isShown(fmt::format("{}/showBtn", layout));
    }

    // Looks at the nodes prefix1 to prefix3 and skips hidden ones, so the length of the result is
    // the number of cells shown. A visible cell must already hold an item, because its data is
    // read without a test.
    std::vector<Cell> cells(std::string_view prefix) {
        std::vector<Cell> shown;
        for (int i = 1; i <= 3; ++i) {
            engine::Node& node = find(fmt::format("{}{}", prefix, i));
            if (!node.isVisible()) continue;
            const auto& data = getClass<GameItem>(node).getData();
            shown.push_back({data->base_id, data->quantity});
        }
        return shown;
    }
    // Tells whether a row is centred: cells stand 70 apart around 104, so one is at 104, two at 69
    // and 139, three at 34, 104 and 174.
    std::vector<float> cellXs(std::string_view prefix) {
        std::vector<float> xs;
        for (int i = 1; i <= 3; ++i) {
            const engine::Node& node = find(fmt::format("{}{}", prefix, i));
            if (node.isVisible()) xs.push_back(node.getPosition().x);
        }
        return xs;
    }
    std::string gradeFrame() { return find<engine::ImageView>("gradeImg").getPicture().getFrameName(); }

    sys::Scope scope;
    std::vector<std::string> notices;
};

// Tries both sides of a band's edge within one stay. With 99 kills the grade is still c and the
// aim 100; with 100 it is b and the aim 200. At 550 and 600 alike the aim is 600 and the grade
// named is SSS.
TEST_F(InfoPanels, TheExperiencePanelShowsTheGradeTheKillsHoldAndTheCountOfTheNext) {
    struct Case {
        int kills;
        std::string_view frame, nextAt, next;
    };
    enter(kExpDungeon);
    for (const Case& c : {Case{0, "settlement_c.png", "100", "B"}, Case{99, "settlement_c.png", "100", "B"},
                          Case{100, "settlement_b.png", "200", "A"}, Case{550, "settlement_sss.png", "600", "SSS"},
                          Case{600, "settlement_sss.png", "600", "SSS"}}) {
        SCOPED_TRACE(c.kills);
        expFight(c.kills, 600, 9000);
        EXPECT_EQ(gradeFrame(), c.frame);
        EXPECT_EQ(textOf("killTargetText"), c.nextAt);
        EXPECT_EQ(textOf("gradeText"), c.next);
        EXPECT_EQ(textOf("killNumText"), fmt::format("{}/600", c.kills));
    }
    EXPECT_EQ(textOf("jingyanText"), "9000");
    EXPECT_EQ(textOf("fbTargetText"), config::lang.format(FuBenInfoTexts::kKillGoal, 600));

    // The goal is written once; a record of the other kind changes nothing.
    expFight(12, 300);
    // The counter follows the new total of 300 although the goal text goes on naming 600.
    EXPECT_EQ(textOf("killNumText"), "12/300");
    EXPECT_EQ(textOf("fbTargetText"), config::lang.format(FuBenInfoTexts::kKillGoal, 600));
    // A target record, even with this dungeon's id, must not touch the kill counter.
    fight(kExpDungeon, 1, 5);
    EXPECT_EQ(textOf("killNumText"), "12/300");
}

TEST_F(InfoPanels, TheExperiencePanelTakesWhatCameBeforeItOpenedAndPastTheTopBandKeepsItsPicture) {
    // The panel loads its sheets and opens after the bar; the count that came meanwhile still fills it.
    enter(kExpDungeon, [this] { receive(proto::U13505{.total = 600, .kill = 600, .exp = 42}); });
    // Entering settles the game but does not wait for a slide, so the test does.
    advance(kSlideDone);
    EXPECT_TRUE(panelIn("JingyanInfoView"));
    EXPECT_EQ(textOf("killNumText"), "600/600");
    EXPECT_EQ(textOf("jingyanText"), "42");
    // 600 lies past the last band, so no band supplies a picture or a bound and the starting ones
    // stay. In the test above 550 had come first, which is why the same 600 kills showed the sss
    // picture there.
    EXPECT_EQ(gradeFrame(), "settlement_c.png");
    EXPECT_EQ(textOf("killTargetText"), "100");
    EXPECT_EQ(textOf("gradeText"), "SSS");
}

TEST_F(InfoPanels, APanelWithoutContentStaysOutAndSaysSoThenSlidesInWithItsFirstRecord) {
    enter(kMountDungeon);
    ASSERT_TRUE(isShown("JuqingInfoView"));
    EXPECT_TRUE(panelOut("JuqingInfoView"));
    // With nothing to show, the button answers with a notice and the panel does not move.
    tap("JuqingInfoView/showBtn");
    advance(kSlideDone);
    EXPECT_THAT(notices, ElementsAre(config::lang[FuBenInfoTexts::kNothingYet]));
    EXPECT_TRUE(panelOut("JuqingInfoView"));

    fight(kMountDungeon, 0, 3, 20);
    EXPECT_TRUE(panelIn("JuqingInfoView"));
    EXPECT_EQ(textOf("targetValueText"), "(3/20)");
    // A tap on the panel stays there and does not reach the scene below.
    const auto targets = support::touches().findTargetsAt({15, 440});
    // back() on an empty list is undefined, so the test has to stop here if nothing was hit.
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.back(), &find<engine::Widget>("JuqingInfoView"));
    tap("JuqingInfoView/hideBtn");
    advance(kSlideDone);
    EXPECT_TRUE(panelOut("JuqingInfoView"));
    tap("JuqingInfoView/showBtn");
    advance(kSlideDone);
    EXPECT_TRUE(panelIn("JuqingInfoView"));
    // Still the one notice of the first tap: once there is content, the same button slides the
    // panel.
    EXPECT_EQ(notices.size(), 1U);

    // A new stay makes a new panel, out and empty again.
    ctrl().exitFuben();
    backToField();
    enter(kMountDungeon);
    EXPECT_TRUE(panelOut("JuqingInfoView"));
}

// Checks two ways of leaving that skip exitFuben, each after a finished target of 20 out of 20, so
// that leftovers would show.
TEST_F(InfoPanels, ANewStayStartsEmptyHoweverTheLastOneEnded) {
    constexpr int kWeaponDungeon = 2;
    // Being out is not enough, since a filled panel may be hidden too; the notice after the tap
    // proves that it is empty. The list is cleared so that the next call can again expect exactly
    // one.
    const auto startsEmpty = [this] {
        advance(kSlideDone);
        EXPECT_TRUE(panelOut("JuqingInfoView"));
        tap("JuqingInfoView/showBtn");
        EXPECT_EQ(notices.size(), 1U);
        notices.clear();
    };
    // The server takes the role out without the way out being asked for.
    enter(kMountDungeon);
    fight(kMountDungeon, 0, 20, 20);
    backToField();
    enter(kMountDungeon);
    startsEmpty();

    // From one dungeon straight into the next, the last one's target and rewards stay behind.
    fight(kMountDungeon, 0, 20, 20);
    enter(kWeaponDungeon);
    startsEmpty();
    fight(kWeaponDungeon, 0, 1, 20);
    // The weapon dungeon's own rewards; rows kept from the mount dungeon would show item 4110101
    // here.
    EXPECT_THAT(cells("passItem_"), ElementsAre(Cell{4110301, 2}, Cell{3, 30000}));
}

TEST_F(InfoPanels, TheTargetPanelShowsTheFirstClearsRewardsUntilTheDungeonWasClearedOnce) {
    const auto& row = *ctrl().getBaseDataById(kMountDungeon);
    enter(kMountDungeon);
    fight(kMountDungeon, 0, 3, 20);
    EXPECT_THAT(cells("passItem_"), ElementsAre(Cell{4110101, 2}));
    EXPECT_THAT(cellXs("passItem_"), ElementsAre(104));
    EXPECT_THAT(cellXs("odds_item_"), ElementsAre(69, 139));
    const auto* monster = config::MonData.monster.find(row.mon_show.id);
    EXPECT_EQ(textOf("targetText"), config::lang.format(FuBenInfoTexts::kDefeat, monster->name));

    // The rows are filled once; a later record moves the count only, and a target without a row keeps the name.
    receive(proto::U13529{.id = kMountDungeon, .count = 0, .count_day = 1, .count_his = 1});
    receive(proto::U13510{.id = kMountDungeon, .mon = {{.base_id = 999999, .num = 20, .kill = 4}}});
    settle();
    EXPECT_EQ(textOf("targetValueText"), "(4/20)");
    EXPECT_EQ(textOf("targetText"), config::lang.format(FuBenInfoTexts::kDefeat, monster->name));
    EXPECT_THAT(cells("passItem_"), ElementsAre(Cell{4110101, 2}));
    receive(proto::U13510{.id = kMountDungeon});  // no targets at all
    settle();
    EXPECT_EQ(textOf("targetValueText"), "(4/20)");

    backToField();
    enter(kMountDungeon);
    fight(kMountDungeon, 0, 0, 20);
    // After one clear the usual rewards take over, three cells in place of one.
    EXPECT_THAT(cells("passItem_"), ElementsAre(Cell{4110101, 1}, Cell{3020106, 1}, Cell{4110103, 1}));
    EXPECT_THAT(cellXs("passItem_"), ElementsAre(34, 104, 174));
}

// Floors go in blocks of ten named after their last floor: floors 1 and 2 announce the boss of 10,
// floor 11 that of 20, floor 21 that of 30. The first floor of a block also brings the panel in,
// while floor 2 leaves it hidden.
TEST_F(InfoPanels, TheBeautyTowerRebuildsItsRewardsAtTheFirstFloorOfEachTen) {
    enter(kBeautyChapter);
    fight(kBeautyChapter, 1, 0);
    EXPECT_TRUE(panelIn("MeirenInfoView"));
    EXPECT_EQ(textOf("waveText"), config::lang.format(FuBenInfoTexts::kBeautyFloor, 1));
    EXPECT_EQ(textOf("passText"), config::lang.format(FuBenInfoTexts::kBossFloor, 10));
    EXPECT_THAT(cells("passItem_"), ElementsAre(Cell{17, 300}));
    EXPECT_THAT(cells("boss_item_"), ElementsAre(Cell{4010102, 1}));

    tap("MeirenInfoView/hideBtn");
    fight(kBeautyChapter, 2, 7);
    EXPECT_TRUE(panelOut("MeirenInfoView"));
    EXPECT_EQ(textOf("waveText"), config::lang.format(FuBenInfoTexts::kBeautyFloor, 2));
    EXPECT_EQ(textOf("targetValueText"), "(7/30)");
    EXPECT_EQ(textOf("passText"), config::lang.format(FuBenInfoTexts::kBossFloor, 10));

    // Every record on the first floor of a block brings the panel in again, however often the player sends it out.
    struct Case {
        int cell, kills, boss;
        int64_t bossReward;
    };
    // The three bosses give the same item, so only the quantity (1, 2, 3) tells one block's reward
    // from another's.
    for (const Case& c : {Case{11, 0, 20, 2}, Case{11, 5, 20, 2}, Case{21, 0, 30, 3}}) {
        SCOPED_TRACE(c.cell);
        fight(kBeautyChapter, c.cell, c.kills);
        EXPECT_TRUE(panelIn("MeirenInfoView"));
        EXPECT_EQ(textOf("passText"), config::lang.format(FuBenInfoTexts::kBossFloor, c.boss));
        EXPECT_THAT(cells("boss_item_"), ElementsAre(Cell{4010102, c.bossReward}));
        tap("MeirenInfoView/hideBtn");
        advance(kSlideDone);
    }

    // A floor that the tables lack leaves the rows and the place as they were.
    fight(kBeautyChapter, 41, 0);
    // 41 opens a block just as 11 and 21 did, so it is the lack of a row that keeps the panel out.
    EXPECT_TRUE(panelOut("MeirenInfoView"));
    EXPECT_THAT(cells("boss_item_"), ElementsAre(Cell{4010102, 3}));
    tap("MeirenInfoView/showBtn");
    advance(kSlideDone);
    EXPECT_TRUE(panelIn("MeirenInfoView"));
    EXPECT_THAT(notices, IsEmpty());
}

// Joining in the middle of a block still fills the rows: floor 25 belongs to 21 to 30, so the boss
// is that of 30.
TEST_F(InfoPanels, TheBeautyTowerStartedHigherTakesItsOwnBlocksBoss) {
    enter(kBeautyChapter);
    fight(kBeautyChapter, 25, 0);
    EXPECT_EQ(textOf("passText"), config::lang.format(FuBenInfoTexts::kBossFloor, 30));
    EXPECT_THAT(cells("boss_item_"), ElementsAre(Cell{4010102, 3}));
}

// The milestone is the next multiple of ten above the best floor: 9 gives 10, 10 gives 20. A best
// of 40 still shows 40, and beyond it, at 45, the item is hidden.
TEST_F(InfoPanels, TheTowerPanelFollowsTheBestFloorAndEmptiesForTheNextFloor) {
    struct Case {
        int best;
        std::optional<int> milestone;
    };
    for (const Case& c : {Case{0, 10}, Case{9, 10}, Case{10, 20}, Case{39, 40}, Case{40, 40}, Case{45, {}}}) {
        SCOPED_TRACE(c.best);
        // The best floor has to be known before the panel is filled, so it is sent ahead of
        // entering.
        receive(proto::U13517{.cell = 0, .cell_his = proto::fit(c.best)});
        enter(kTower, [this] {
            receive(proto::U13510{.id = kTower, .cell = 5, .mon = {{.base_id = 20401, .num = 10, .kill = 0}}});
        });
        advance(kSlideDone);
        ASSERT_TRUE(panelIn("PataInfoView"));
        EXPECT_EQ(textOf("cellText"), "5");
        EXPECT_EQ(isShown("gainItem"), c.milestone.has_value());
        if (c.milestone) {
            EXPECT_EQ(textOf("itemNameText"), config::lang.format(FuBenInfoTexts::kMilestone, *c.milestone));
            EXPECT_EQ(textOf("itemNumText"), fmt::format("(5/{})", *c.milestone));
        }
        // The table counts from 0, so index 4 is floor 5. A best floor below 5 means that floor 5
        // still pays its first clear's reward; from 5 on it pays the usual one.
        const auto& floor = config::DungeonTowerData.DATA1[4];
        EXPECT_EQ(cells("item_").front().base_id, (c.best < 5 ? floor.first : floor.pass).front().base_id);
        backToField();
    }
}

TEST_F(InfoPanels, TheTowerPanelWaitsForAHigherFloorAfterTheBarsReset) {
    receive(proto::U13517{.cell = 4, .cell_his = 4});
    enter(kTower);
    fight(kTower, 5, 0, 10);
    // Two cells centred as in the other panels, with the whole row 5 further right.
    EXPECT_THAT(cellXs("item_"), ElementsAre(69 + 5, 139 + 5));
    EXPECT_THAT(cells("item_"), ElementsAre(Cell{2, 300}, Cell{3010002, 25}));

    // On to the next floor while the bar stays: the panel goes out, empty, and the same floor moves only its count.
    ctrl().enterFuben(*ctrl().getBaseDataById(kTower));
    // Only the request was made, without an answer or a map change, so the stay goes on and the
    // panel is emptied in place.
    advance(kSlideDone);
    EXPECT_TRUE(panelOut("PataInfoView"));
    fight(kTower, 5, 10, 10);
    EXPECT_TRUE(panelOut("PataInfoView"));
    EXPECT_EQ(textOf("targetValueText"), "(10/10)");
    tap("PataInfoView/showBtn");
    EXPECT_THAT(notices, ElementsAre(config::lang[FuBenInfoTexts::kNothingYet]));
    // A floor higher than the last one fills the panel again and slides it in.
    fight(kTower, 6, 0, 10);
    EXPECT_TRUE(panelIn("PataInfoView"));
    EXPECT_EQ(textOf("cellText"), "6");
}

TEST_F(InfoPanels, TheCouplePanelShowsThreeOfEachAnswersRewards) {
    enter(kCoupleDungeon);
    fight(kCoupleDungeon, 0, 1, 5);
    EXPECT_TRUE(panelIn("MarryInfoView"));
    EXPECT_EQ(textOf("targetValueText"), "(1/5)");
    // cells looks at three nodes at most, so 3 means that the row is full.
    EXPECT_EQ(cells("passItem_").size(), 3U);
    EXPECT_EQ(cells("odds_item_").size(), 3U);
    EXPECT_THAT(cellXs("odds_item_"), ElementsAre(34, 104, 174));
}

}  // namespace
}  // namespace game
