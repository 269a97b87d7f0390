/*
 * Plays the server to a lobby of six dungeon chapters and checks what the player then sees and
 * sends. The fixture's helpers hand in two messages, the entries left and the climb of each
 * chapter, and the tests read the result from the node tree, the view objects and the requests
 * sent. The page stays hidden until the climbs arrive, so a test opens the lobby first and sends
 * them afterwards; each such reply chooses the chapter again.
 */
#include "data/cfg/DungeonBeautyData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_135.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/common/CommonCtrl.h"
#include "game/common/GameItem.h"
#include "game/common/SmallGameItem.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/info/FuBenInfoTexts.h"
#include "game/fuben/meiren/FuBenMeirenCtrl.h"
#include "game/fuben/meiren/FuBenMeirenRules.h"
#include "game/fuben/meiren/FuBenMeirenTexts.h"
#include "game/fuben/meiren/FuBenMeirenView.h"
#include "game/fuben/meiren/MeiRenChapterView.h"
#include "game/fuben/meiren/MeiRenPoint.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Ink.h"
#include "sys/CSpriteManager.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using proto::FubenEnterCount;
using proto::MeiRenChapter;
using testing::ElementsAre;

/// The chapters' dungeons in tower order; chapter n belongs to step n.
constexpr std::array kChapters{301, 302, 303, 304, 305, 306};
// At this level chapter 2 is still locked; at the next one chapters 1 to 3 lie within the step and
// a fourth does not.
constexpr int kStep1 = 150;
constexpr int kStep3 = 360;  // levels at which no new function announces itself

class BeautyTower : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        auto& tables = config::edit(config::FunOpenData);
        // The tabs unlock from level 1, so the lobby opens to a role at kStep1 as well as at
        // kStep3. The cast assigns the unlock condition alone and leaves the rest of the row as it
        // was.
        for (const config::ContainerTab& row : tables.DATA5["fun_open_fuben"])
            static_cast<config::Unlock&>(tables.DATA4[row.tab]) = {config::UnlockType::Level, 1};
        setAttr("role_lev", kStep3);
        counts({});
    }

    /// One entry left in every chapter, then the changes given.
    void counts(std::map<int, uint8_t> left) {
        proto::U13500 all;
        for (const int id : kChapters) {
            // A chapter without entries must be named: {{302, 0}} leaves 302 with none and the
            // other five with one.
            const auto found = left.find(id);
            all.list.push_back({.id = proto::fit(id), .count = found != left.end() ? found->second : uint8_t{1}});
        }
        receive(all);
        settle();
    }
    /// The first chapters with these climbs (cell, cell_his), the rest untouched.
    void climbs(std::vector<std::pair<uint16_t, uint16_t>> chapters) {
        proto::U13522 tower;
        // Pair i goes to kChapters[i], so at most six pairs fit. Chapters past the last pair are
        // absent from the message, and the lobby then has no arrow to them.
        for (size_t i = 0; i < chapters.size(); ++i) {
            tower.list.push_back(
                {.id = proto::fit(kChapters[i]), .cell = chapters[i].first, .cell_his = chapters[i].second});
        }
        receive(tower);
        settle();
    }
    // Closes what is open first, so that a loop can open the lobby again with another param: a
    // chapter's dungeon id, or an empty value to let the lobby choose.
    void open(const Value& param = {}) {
        CommonCtrl::instance->cleanView();
        settle();
        CommonCtrl::instance->openContainer(FuBenTab::kMeiRen, param);
        settle();
    }
    FuBenMeirenView& lobby() { return FuBenMainCtrl::instance->view<FuBenMeirenView>(); }
    MeiRenChapterView& page() { return lobby().chapterPage(); }

    /// The points lit, from 1.
    std::vector<int> litPoints() {
        std::vector<int> lit;
        for (int point = 1; point <= meiren::kPoints; ++point) {
            if (page().point(point).button("btn_1").isEnabled()) lit.push_back(point);
        }
        return lit;
    }
    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }
    static int held(int cover) {
        return sys::CSpriteManager::instance->getRefCount(fmt::format("res/newui/meirenImg/{}.csprite", cover));
    }
};

TEST_F(BeautyTower, ItStaysHiddenUntilTheChaptersComeAndAsksForThemOnEachOpening) {
    open();
    EXPECT_TRUE(hasSent<proto::P13521>());
    EXPECT_FALSE(isShown("pageRoot"));
    climbs({{0, 0}});
    EXPECT_TRUE(isShown("pageRoot"));
}

TEST_F(BeautyTower, ThePointsTheNextFloorAndTheChallengeFollowTheClimb) {
    struct Case {
        uint16_t cell;
        std::vector<int> lit;
        int next;  ///< The floor that the progress names.
        bool challenge;
        int powerFloor;  ///< Whose recommended power the challenge's dot compares with.
    };
    // A point lights once its last floor is cleared: a climb of 10 lights point 4, which is floor
    // 10 alone, while 29 leaves point 12 dark because it stands for floor 30. The floor named is
    // the one after the climb, held at 30, whereas the power is that of the last floor cleared, or
    // of floor 1 before any.
    const Case cases[] = {
        {0, {}, 1, true, 1},
        {2, {}, 3, true, 2},
        {3, {1}, 4, true, 3},
        {10, {1, 2, 3, 4}, 11, true, 10},
        {29, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 30, true, 29},
        {30, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 30, false, 0},
    };
    // Asking for 301 keeps chapter 1 on the page in the last case, where the first unfinished
    // chapter would be the second.
    open(Value(301));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        climbs({{c.cell, c.cell}, {0, 0}});
        EXPECT_EQ(litPoints(), c.lit);
        EXPECT_EQ(isShown("chapterNode/node_4/getImg"), c.cell >= 10);  // the boss point's mark
        EXPECT_TRUE(isShown("node_4/btn_2"));
        EXPECT_FALSE(isShown("node_3/btn_2"));
        EXPECT_EQ(textOf("progressText"), config::lang.format(FuBenLobbyTexts::kFloorTitle, c.next));
        EXPECT_EQ(isShown("challeng_btn"), c.challenge);
        EXPECT_EQ(isShown("passImg"), !c.challenge);
        EXPECT_FALSE(isShown("notActImg"));
        if (!c.challenge) continue;
        // The dot appears at exactly the recommended power and not one below. The page is set
        // again after each change to judge the new power.
        const int zdl = meiren::floorRow(301, c.powerFloor)->zdl;
        setAttr("role_fc", zdl - 1);
        lobby().chapterPage().setData(page().getChapter(), 1);
        EXPECT_FALSE(util::Tools::hasRedPoint(find("challeng_btn")));
        setAttr("role_fc", zdl);
        lobby().chapterPage().setData(page().getChapter(), 1);
        EXPECT_TRUE(util::Tools::hasRedPoint(find("challeng_btn")));
    }
}

TEST_F(BeautyTower, TheChapterShownIsTheOneAskedForOrTheFirstUnfinishedWhateverTheStep) {
    struct Case {
        const char* what;
        int level;
        std::vector<std::pair<uint16_t, uint16_t>> climbs;
        std::optional<int> wanted;
        int chapter;
        bool prev, next;
    };
    // Unfinished goes by the current cell, not the best: in the first case chapter 2 stands at 4
    // with a best of 30 and is still chosen. An id that is no chapter leads to chapter 1, even
    // though that one is finished and chapter 2 is not.
    const Case cases[] = {
        {"the first unfinished", kStep3, {{30, 30}, {4, 30}, {0, 0}}, {}, 2, true, true},
        {"all climbed: the last", kStep3, {{30, 30}, {30, 30}, {30, 30}}, {}, 3, true, false},
        {"asked for", kStep3, {{0, 0}, {0, 0}, {0, 0}}, 303, 3, true, false},
        {"asked for, but no chapter", kStep3, {{30, 30}, {0, 0}, {0, 0}}, 999, 1, false, true},
        {"one chapter", kStep3, {{30, 30}}, {}, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setAttr("role_lev", c.level);
        open(c.wanted ? Value(*c.wanted) : Value());
        climbs(c.climbs);
        EXPECT_EQ(lobby().getChapter(), c.chapter);
        EXPECT_EQ(page().getStep(), c.chapter);
        EXPECT_EQ(frameOf("chapterNode/gradeImg"), fmt::format("dx_2_{}.png", c.chapter));
        EXPECT_EQ(isShown("prevBtn"), c.prev);
        EXPECT_EQ(isShown("nextBtn"), c.next);
    }
}

TEST_F(BeautyTower, AChapterAboveTheStepIsLockedAndAChallengeTakesItsStepIntoTheDungeon) {
    setAttr("role_lev", kStep1);
    open();
    // Chapter 2 is the first unfinished one and is shown although step 1 does not reach it; the
    // lock then takes the place of progress and challenge.
    climbs({{30, 30}, {0, 0}});
    EXPECT_EQ(lobby().getChapter(), 2);
    EXPECT_TRUE(isShown("notActImg"));
    EXPECT_EQ(frameOf("gradeImg_0"), "dx_2_2.png");
    EXPECT_FALSE(isShown("progressImg"));
    EXPECT_FALSE(isShown("challeng_btn"));
    shot("locked");

    setAttr("role_lev", kStep3);
    climbs({{30, 30}, {5, 5}});
    peer().clearSent();
    tap("challeng_btn");
    EXPECT_EQ(sent<proto::P13501>().id, 302u);
    ASSERT_NE(FuBenMainCtrl::instance->getCurFbData(), nullptr);
    // The step comes from the chapter, 2, and not from the role, whose level gives 3.
    EXPECT_EQ(FuBenMainCtrl::instance->getCurFbData()->step, 2);
}

TEST_F(BeautyTower, ATurnCutShortNeverChangesTheChapterAndEachReplyChoosesAgain) {
    open(Value(302));
    climbs({{0, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(lobby().getChapter(), 2);
    tap("nextBtn");
    advance(0.2);
    tap("prevBtn");  // within the first half: the turn to the next chapter is cut short
    // After this, 0.6 seconds have been advanced since the first tap, enough for an uncut turn to
    // change the chapter, but only 0.4 since the second. That one changes it between 0.4 and 0.6
    // seconds after its tap.
    advance(0.4);
    EXPECT_EQ(lobby().getChapter(), 2);
    advance(0.2);
    EXPECT_EQ(lobby().getChapter(), 1);
    EXPECT_FALSE(isShown("prevBtn"));
    tap("nextBtn");  // in the second half: a further turn, after the chapter changed
    advance(0.6);
    EXPECT_EQ(lobby().getChapter(), 2);
    tap("nextBtn");
    advance(1.1);
    EXPECT_EQ(lobby().getChapter(), 3);
    EXPECT_FALSE(isShown("nextBtn"));
    EXPECT_FALSE(page().wipe().isPlaying());

    // The page is at 3 and the first unfinished chapter is 1, so 2 can only come from the 302
    // asked for at the opening, which outlives the turns.
    climbs({{0, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(lobby().getChapter(), 2);
}

TEST_F(BeautyTower, OnlyTheCoverShownIsHeldAndClosingGivesItBack) {
    open();
    climbs({{0, 0}, {0, 0}});
    advance(0.1);
    EXPECT_TRUE(isShown("fbImg"));
    EXPECT_EQ(held(1), 1);
    tap("nextBtn");
    advance(1.1);
    EXPECT_EQ(held(1), 0);
    EXPECT_EQ(held(2), 1);
    tap("prevBtn");
    advance(1.1);
    EXPECT_EQ(held(1), 1);
    EXPECT_EQ(held(2), 0);
    CommonCtrl::instance->cleanView();
    settle();
    EXPECT_EQ(held(1), 0);
}

TEST_F(BeautyTower, TheSweepSumsTheChaptersClimbedToTheTopWithinTheStepThatHaveEntriesLeft) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint16_t, uint16_t>> climbs;
        std::map<int, uint8_t> left;
        int depth;
        int64_t item17;  ///< 0 for a hidden bar.
    };
    // Each chapter brings 300 of item 17 on each of its 27 ordinary floors.
    constexpr int64_t kChapter17 = 27 * 300;
    // The best floor decides, not the current one: {3, 30} counts and {5, 12} does not. Chapter 4
    // is climbed but lies above step 3, so the depth stays 3 and the sum 3 * 8100 = 24300. The
    // depth ignores the entries left, while the sum leaves out a chapter without any: with 302
    // used up it is 2 deep, yet brings 8100 from 301 alone.
    const Case cases[] = {
        {"none climbed", {{5, 12}, {0, 0}, {0, 0}}, {}, 0, 0},
        {"two chapters", {{0, 30}, {3, 30}, {0, 0}}, {}, 2, 2 * kChapter17},
        {"above the step", {{0, 30}, {0, 30}, {0, 30}, {0, 30}}, {}, 3, 3 * kChapter17},
        {"no entry left in one", {{0, 30}, {0, 30}, {0, 0}}, {{302, 0}}, 2, kChapter17},
        {"no entry left in any", {{0, 30}, {0, 30}, {0, 0}}, {{301, 0}, {302, 0}}, 2, 0},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        counts(c.left);
        climbs(c.climbs);
        EXPECT_EQ(meiren::sweepReach(FuBenMainCtrl::instance->model()._meirenData->list, 3).depth, c.depth);
        EXPECT_EQ(isShown("Image_83"), c.item17 > 0);
        EXPECT_EQ(find<engine::Button>("Button_23").isEnabled(), c.item17 > 0);
        if (c.item17 == 0) {
            EXPECT_EQ(textOf("cellText"), config::lang[FuBenLobbyTexts::kNoSweepReach]);
            continue;
        }
        EXPECT_EQ(textOf("cellText"), config::lang.format(FuBenLobbyTexts::kFloorTitle, c.depth));
        std::map<int, int64_t> listed;
        for (const auto& row : lobby().sweepRows()) listed[row->base_id] += row->quantity;
        // Compared before listed[17] below, since looking up a missing item would add it to the
        // map.
        EXPECT_EQ(lobby().sweepRows().size(), listed.size());  // one row an item
        EXPECT_EQ(listed[17], c.item17);
        EXPECT_GT(listed[4010102], 0);  // the boss floors' own
    }
    // The last case left 301 and 302 without entries, and the sweep below needs one in 301.
    counts({});
    climbs({{0, 30}});
    peer().clearSent();
    tap("Button_23");
    EXPECT_EQ(sent<proto::P13515>().id, 301u);
    EXPECT_EQ(peer().sentIds().size(), 1u);
}

TEST_F(BeautyTower, ABossPointShowsItsFloorsOwnRewardsClearedOrNot) {
    open();
    // Nothing is climbed, so the rewards shown for floors 10 and 20 belong to floors not yet
    // cleared.
    climbs({{0, 0}});
    EXPECT_EQ(textOf("node_8/name"), config::lang.format(FuBenMeirenTexts::kFloorRewards, 20));
    tap("chapterNode/node_4/btn_2");
    ASSERT_TRUE(isOpen("MeiRenBossRewardUI"));
    EXPECT_EQ(textOf("killTargetText"), config::lang.format(FuBenInfoTexts::kBossFloor, 10));
    EXPECT_TRUE(isShown("MeiRenBossRewardUI/item_1"));
    EXPECT_FALSE(isShown("MeiRenBossRewardUI/item_2"));
    shot("bossRewards");
    support::tapAt({40, 40});  // anywhere on the screen
    settle();
    EXPECT_FALSE(isOpen("MeiRenBossRewardUI"));

    // A floor without a row of its own shows no cells.
    FuBenMeirenCtrl::instance->showMeirenBossReward({.dunId = 301, .cell = 40});
    settle();
    EXPECT_FALSE(isShown("MeiRenBossRewardUI/item_1"));
    tap("MeiRenBossRewardUI/Button_15");
    EXPECT_FALSE(isOpen("MeiRenBossRewardUI"));
}

TEST_F(BeautyTower, TheRollersAtRestCoverNoPointOfThePath) {
    open();
    climbs({{0, 0}});
    // Until the roller is drawn there is no rectangle to compare, and the assertion below would
    // fail.
    runUntil([&] { return support::inkOf(find("scroll1")).has_value(); });
    shot("rollers");
    for (const char* roller : {"scroll1", "scroll2"}) {
        const std::optional<engine::Rect> rod = support::inkOf(find(roller));
        ASSERT_TRUE(rod) << roller;
        for (int point = 1; point <= meiren::kPoints; ++point) {
            const std::optional<engine::Rect> ink = support::inkOf(page().point(point).button("btn_1"));
            ASSERT_TRUE(ink) << point;
            // Edges that only meet cover nothing.
            const engine::Size overlap = rod->intersection(*ink).size;
            EXPECT_TRUE(overlap.width == 0 || overlap.height == 0) << roller << " covers point " << point;
        }
    }
}

// Ten floors share four points: three points of three floors each, then one for the tenth, the
// boss floor. Floor 14 is the fourth of its ten and so falls to point 6, floor 20 to point 8.
TEST(BeautyTowerPoints, EachFloorHasItsPoint) {
    std::vector<int> points;
    for (int floor = 1; floor <= meiren::kFloors; ++floor) points.push_back(meiren::pointOfFloor(floor));
    EXPECT_THAT(points, ElementsAre(1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 9, 9, 9, 10, 10, 10, 11,
                                    11, 11, 12));
}

}  // namespace
}  // namespace game
