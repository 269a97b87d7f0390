/*
 * Tests the story chapter lobby: which stages may be challenged, which chapter it opens on, how
 * pages turn and what a sweep brings. A test sets the role's level and sends entry counts for all
 * stages, then opens the lobby and reads the rows, the chapter number and the requests sent. The
 * counts come before opening because the lobby picks its chapter from them, and a later count
 * update makes it pick again.
 */
#include "data/cfg/DungeonStoryData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_135.h"
#include "engine/ui/Button.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/GameItem.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/juqing/FuBenJuqingChapterItem.h"
#include "game/fuben/juqing/FuBenJuqingRules.h"
#include "game/fuben/juqing/FuBenJuqingTexts.h"
#include "game/fuben/juqing/FuBenJuqingView.h"
#include "support/InGame.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using proto::FubenEnterCount;
using testing::ElementsAre;

/// The stages of the sample chapters, in story order.
std::vector<int> allStages() {
    std::vector<int> stages;
    // Goes by the table's order of chapters and each chapter's own order of stages. The fixture's
    // counts rely on this list to cover every stage.
    for (const auto& chapter : config::DungeonStoryData.DATA1)
        stages.insert(stages.end(), chapter.dungeon_id.begin(), chapter.dungeon_id.end());
    return stages;
}

class StoryLobby : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        auto& tables = config::edit(config::FunOpenData);
        // Opens each dungeon tab at level 1, so that the level a test sets decides about stages
        // and not about reaching the lobby. The cast assigns the unlock part of the row alone; its
        // other columns stay.
        for (const config::ContainerTab& row : tables.DATA5["fun_open_fuben"])
            static_cast<config::Unlock&>(tables.DATA4[row.tab]) = {config::UnlockType::Level, 1};
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        // Ends the listener, which captures this, while the game still runs.
        scope.end();
        InGame::TearDown();
    }

    /// Every stage fresh for today (one entry left, none made, never cleared), then the changes given.
    void counts(std::map<int, FubenEnterCount> changed) {
        proto::U13500 all;
        for (const int id : allStages()) {
            const auto found = changed.find(id);
            // The id comes from the loop, so callers may leave it out of their entries. A changed
            // id that is no story stage is never looked up and has no effect.
            FubenEnterCount entry = found != changed.end() ? found->second : FubenEnterCount{.count = 1};
            entry.id = proto::fit(id);
            all.list.push_back(entry);
        }
        receive(all);
        settle();
    }
    // The two differ in what is left: after today's entry count is 0 and count_day 1, while a
    // clear on an earlier day leaves count at 1 and count_day at 0. Both have count_his 1.
    static FubenEnterCount enteredToday() { return {.count = 0, .count_day = 1, .count_his = 1}; }
    static FubenEnterCount clearedBefore() { return {.count = 1, .count_day = 0, .count_his = 1}; }

    void open(const Value& param = {}) {
        // Closing what is open first makes the lobby choose its chapter anew each time.
        CommonCtrl::instance->cleanView();
        settle();
        CommonCtrl::instance->openContainer(FuBenTab::kJuqing, param);
        settle();
        // Drops the requests sent while opening, so that later checks see just those of the test's
        // own taps.
        peer().clearSent();
    }
    FuBenJuqingView& lobby() { return FuBenMainCtrl::instance->view<FuBenJuqingView>(); }

    /// What each row of the page shows: 'C' a challenge, 'L' a lock, '-' neither; a '*' after it marks today's entry.
    std::vector<std::string> rows() {
        std::vector<std::string> shown;
        for (int row = 1; row <= 4; ++row) {
            const auto rowShows = [&](std::string_view name) {
                return isShown("chapterNode/" + std::string(name) + "_" + std::to_string(row));
            };
            // The challenge is looked at first, then the lock. A stage done for today normally has
            // neither and reads "-*".
            std::string state = rowShows("btn") ? "C" : rowShows("lock") ? "L" : "-";
            if (rowShows("pass")) state += "*";
            shown.push_back(state);
        }
        return shown;
    }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(StoryLobby, AFreshRoleHasOnlyTheFirstStagesChallengeAndNothingToSweep) {
    // High enough that no stage is shut by level; the locks below come from the chain of stages
    // alone.
    setAttr("role_lev", 700);
    counts({});
    open();
    EXPECT_EQ(lobby().getChapter(), 1);
    EXPECT_THAT(rows(), ElementsAre("C", "L", "L", "L"));
    EXPECT_TRUE(util::Tools::hasRedPoint(lobby().getChallengBtn(1)));
    EXPECT_EQ(textOf("fbName"), "琴姬");
    EXPECT_EQ(textOf("title_1"), config::lang[FuBenLobbyTexts::kFirstRewards]);
    EXPECT_TRUE(isShown("item_1_2"));
    EXPECT_FALSE(isShown("item_1_3"));  // the first clear brings two rewards

    EXPECT_EQ(textOf("cellText"), config::lang[FuBenLobbyTexts::kNoSweepReach]);
    EXPECT_FALSE(isShown("sweepBar/item_1"));
    EXPECT_FALSE(isShown("Image_22"));
    EXPECT_FALSE(find<engine::Button>("Button_23").isEnabled());
    // Called directly to reach the refusal itself: a notice, and no request to the server.
    lobby().harvestFb();  // not through the disabled button
    EXPECT_THAT(notices, ElementsAre(config::lang[FuBenJuqingTexts::kNothingToSweep]));
    EXPECT_FALSE(hasSent<proto::P13515>());

    tap("chapterNode/btn_1");
    EXPECT_EQ(sent<proto::P13501>().id, 5u);
}

// A stage opens when the one before it was entered today and the level suffices, or when it was
// itself cleared before. With 5 and 6 cleared on earlier days both can be challenged, though
// nothing was entered today and the frontier is {0, 0}; stage 7 stays locked.
TEST_F(StoryLobby, TheUnlockChainFollowsTodaysEntriesLevelsAndEarlierClears) {
    using juqing::Frontier;
    struct Case {
        const char* what;
        int level;
        std::map<int, FubenEnterCount> counts;
        int chapter;
        Frontier frontier;
        std::vector<std::string> rows;
    };
    const FubenEnterCount today = enteredToday();
    const FubenEnterCount before = clearedBefore();
    std::map<int, FubenEnterCount> twoChapters;
    // The whole of chapters 1 and 2; the ids are not continuous, as 9 belongs to neither.
    for (const int id : {5, 6, 7, 8, 10, 11, 12, 13}) twoChapters[id] = today;
    const Case cases[] = {
        {"next stage at its level", 20, {{5, today}}, 1, {5, 1}, {"*", "C", "L", "L"}},
        {"next stage below its level", 10, {{5, today}}, 1, {5, 1}, {"*", "L", "L", "L"}},
        {"earlier clears open again", 700, {{5, before}, {6, before}}, 1, {0, 0}, {"C", "C", "L", "L"}},
        {"the chapter after a whole one", 400, twoChapters, 3, {13, 2}, {"C", "L", "L", "L"}},
        {"that chapter below its level", 300, twoChapters, 3, {13, 2}, {"L", "L", "L", "L"}},
        {"a later chapter stays shut", 700, twoChapters, 4, {13, 2}, {"L", "L", "L", "L"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setAttr("role_lev", c.level);
        counts(c.counts);
        open();
        EXPECT_EQ(juqing::getPassId(), c.frontier);
        // Turns straight to the chapter of the case, whichever one the lobby opened on.
        lobby().chapterPage().setData(c.chapter);
        std::vector<std::string> shown = rows();
        for (std::string& row : shown) {
            // The table of cases writes a plain "*" for a mark alone. A mark beside a challenge or
            // a lock keeps its letter and so fails the comparison.
            if (row == "-*") row = "*";
        }
        EXPECT_EQ(shown, c.rows);
    }
}

TEST_F(StoryLobby, TheChapterShownFollowsTheStageAskedForOrTheFirstWithEntriesLeft) {
    struct Case {
        std::optional<int> stage;
        std::map<int, FubenEnterCount> counts;
        int chapter;
    };
    std::map<int, FubenEnterCount> noneLeft;
    for (const int id : allStages()) noneLeft[id] = enteredToday();
    // Without a stage the first chapter with an entry left wins: four used stages in chapter 1
    // lead to chapter 2, and with no entry left anywhere the last chapter, 6, is shown. An unknown
    // stage such as 999 counts as none.
    const Case cases[] = {
        {8, {}, 1},                     // a 4th stage with its entry left
        {8, {{8, enteredToday()}}, 2},  // done: the next chapter
        {47, noneLeft, 6},              // the last chapter has no next
        {999, {}, 1},                   // no story stage
        {std::nullopt, {{5, enteredToday()}, {6, enteredToday()}, {7, enteredToday()}, {8, enteredToday()}}, 2},
        {std::nullopt, noneLeft, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage.value_or(0));
        counts(c.counts);
        open(c.stage ? Value(*c.stage) : Value());
        EXPECT_EQ(lobby().getChapter(), c.chapter);
        EXPECT_EQ(textOf("fbName"), config::DungeonStoryData.DATA1[c.chapter - 1].name);
    }
}

// The chapter number changes during the wipe and not at the tap, so two taps 0.2 apart make one
// turn: still 1 right after, then 2, not 3.
TEST_F(StoryLobby, TheArrowsTurnOneChapterPerWipeAndACountUpdateGoesBackWithout) {
    setAttr("role_lev", 700);
    counts({});
    open();
    EXPECT_FALSE(isShown("prevBtn"));
    tap("nextBtn");
    advance(0.2);
    tap("nextBtn");  // within the first half: the first turn is cut short
    EXPECT_EQ(lobby().getChapter(), 1);
    advance(1.1);
    EXPECT_EQ(lobby().getChapter(), 2);
    EXPECT_TRUE(isShown("prevBtn"));
    EXPECT_FALSE(lobby().chapterPage().wipe().isPlaying());

    for (int chapter = 2; chapter < 6; ++chapter) {
        tap("nextBtn");
        // Each wipe has to end before the next tap, or that tap would cut it short and the loop
        // would not reach chapter 6.
        advance(1.1);
    }
    EXPECT_EQ(lobby().getChapter(), 6);
    EXPECT_FALSE(isShown("nextBtn"));

    // Stage 5 has an entry left, so the update leads back to chapter 1, at once and without a
    // wipe.
    receive(proto::U13529{.id = 5, .count = 1});
    settle();
    EXPECT_EQ(lobby().getChapter(), 1);
    EXPECT_FALSE(lobby().chapterPage().wipe().isPlaying());
}

TEST_F(StoryLobby, OneSweepSumsTheRewardsOfEveryStageClearedBefore) {
    setAttr("role_lev", 700);
    // Stages 5 and 10 can be swept. Stage 6 was cleared too but has no entry left today, so it
    // must add nothing to the sum.
    counts({{5, clearedBefore()}, {10, clearedBefore()}, {6, {.count = 0, .count_day = 1, .count_his = 1}}});
    open();
    // The second stage, entered today behind a first that was not, shows its mark in place of the lock.
    EXPECT_EQ(rows(), (std::vector<std::string>{"C", "-*", "L", "L"}));
    EXPECT_TRUE(isShown("sweepBar/item_1"));
    EXPECT_FALSE(isShown("sweepBar/item_2"));  // both bring the same item: one cell
    const auto& gain = getClass<GameItem>(find("sweepBar/item_1")).getData();
    ASSERT_TRUE(gain.has_value());
    EXPECT_EQ(gain->quantity, 60000);
    // Names the furthest stage that the sweep reaches: 10, the first of the second chapter.
    EXPECT_EQ(textOf("cellText"), "第二章·第一关");
    EXPECT_TRUE(isShown("Image_22"));
    tap("Button_23");
    EXPECT_EQ(sent<proto::P13515>().id, 6u);
    // A single request stands for the whole sweep, however many stages it covers.
    EXPECT_EQ(peer().sentIds().size(), 1u);
}

}  // namespace
}  // namespace game
