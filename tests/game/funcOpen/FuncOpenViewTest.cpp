/*
 * Drives the unlock pop-ups on a live main screen and checks what they show and when they end.
 * Records reach the view's queue through a level change, through events of other features, or
 * straight from a test. The view takes them in order, with a gap of a few frames between them. A
 * framed pop-up closes by a tap or by its countdown and then flies its icon home, while a showcase
 * closes by its buttons. Ended unlocks arrive as events whose ids gather in one list, so the tests
 * check order and absence together. Table edits must come before the level change or record that
 * uses them.
 */
#include "data/cfg/GGrownData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/SkillData.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_163.h"
#include "data/proto/proto_164.h"
#include "game/base/FuncOpenEvent.h"
#include "game/base/GameState.h"
#include "game/conceal/ConcealFlags.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/funcOpen/FuncOpenView.h"
#include "game/huanxing/FashionEvent.h"
#include "game/huanxing/TotemEvent.h"
#include "game/main/HudScenario.h"
#include "game/meiren/MeiRenCtrl.h"
#include "game/meiren/MeiRenEvent.h"
#include "game/meiren/MeiRenView.h"
#include "game/title/TitleEvent.h"
#include "support/ShippedTables.h"
#include "util/tools/NameText.h"

namespace {

using namespace game;
using config::UnlockType;
using testing::ElementsAre;
using testing::IsEmpty;
using Model = FuncOpenRecord::Model;

// The pause between two pop-ups, in frames. Waits go at least one frame beyond it: startNext ticks
// 4 + 1 = 5 frames.
constexpr int kGapFrames = 4;
// Time allowed for the icon's flight after the frame has closed. The id is announced only once the
// icon has landed, so a pop-up left alone needs 5 + 1.1 = 6.1 seconds in all.
constexpr double kFlightSeconds = 1.1;

/// The main screen with the pop-up layer, and the unlocks that have ended.
class PopUps : public support::Hud {
protected:
    void SetUp() override {
        Hud::SetUp();
        // Attached after the base set-up, so ids announced while that set-up runs do not reach
        // `opened`.
        listenForUnlocks();
    }
    void listenForUnlocks() {
        _scope.listen(FuncOpenEvent::FUNC_OPEN, [this](int id) { opened.push_back(id); });
    }

    static FuncOpenView& popUps() { return FuncOpenCtrl::instance->getView(); }
    // Skips the level change or feature event that otherwise produces a record, so a test can
    // choose the model, target and id freely.
    static void queue(FuncOpenRecord record) { popUps().addToList(std::move(record)); }
    /// Lets the next pop-up begin.
    void startNext() { tick(kGapFrames + 1); }
    /// Locks a function until the level.
    static void lockUntil(const std::string& atom, int level) {
        // Replaces the unlock row in the editable table. A level above the role's, such as 99,
        // keeps the button off the main screen; otherwise a record for it would be skipped as
        // shown already.
        config::edit(config::FunOpenData).DATA1[atom] = {UnlockType::Level, level};
    }
    // The frame serves buttons, skills and tabs. Showcases use modelShowNode instead and leave
    // this one hidden.
    bool showsFrame() { return isShown("FuncOpenUI/funcOpenNode"); }

    // Ids in the order their events arrived, so ElementsAre also proves that nothing else was
    // announced.
    std::vector<int> opened;

private:
    // Declared after `opened` and therefore destroyed before it, while the list that the handler
    // writes to still exists.
    sys::Scope _scope;
};

TEST_F(PopUps, ALevelJumpShowsTheRowsOfTheLevelReachedOneAfterAnotherAndEachFliesHome) {
    lockUntil("fun_open_rank", 52);
    lockUntil("fun_open_monopoly", 52);
    auto& rows = config::edit(config::FunOpenData).DATA2;
    // Rows are keyed by level. The role jumps straight to 52, so row 900 under 1_51 is passed over
    // although it names the same button as 901, and `opened` ends as 901, 902.
    rows["1_51"][900] = {.atom = "fun_open_rank", .model = Model::kButton};
    rows["1_52"][901] = {.atom = "fun_open_rank", .model = Model::kButton};
    rows["1_52"][902] = {.atom = "fun_open_monopoly", .model = Model::kButton};

    // The level change queues the rows, so the locks and rows above must be in place by now.
    setAttr("role_lev", 52);
    runUntil([&] { return showsFrame(); });
    // The reference is kept to show after the flight that this very node has become the menu's
    // button, and not a second one made for the menu.
    engine::Node& rank = find("functionsNode/fun_open_rank");
    EXPECT_EQ(textOf("clickText"), config::lang.format(276, 5));
    // The button cannot be pressed while it is on display; it is enabled again once it has landed.
    EXPECT_FALSE(find<engine::Widget>("functionsNode/fun_open_rank").isEnabled());
    shot("newButton");

    // A tap ends the countdown early. The frame goes at once, but the id follows only after the
    // flight.
    tap("block");
    EXPECT_FALSE(showsFrame());
    advance(kFlightSeconds);
    EXPECT_THAT(opened, ElementsAre(901));
    EXPECT_EQ(FuncOpenConfig::findButton("fun_open_rank"), &rank);
    EXPECT_TRUE(engine::checkedCast<engine::Widget>(rank).isEnabled());

    runUntil([&] { return showsFrame(); });
    EXPECT_TRUE(isShown("functionsNode/fun_open_monopoly"));
    // Nobody taps this time: the five seconds run out by themselves and the flight follows.
    advance(5 + kFlightSeconds);
    EXPECT_THAT(opened, ElementsAre(901, 902));
    EXPECT_FALSE(isShown("FuncOpenUI/block"));
    EXPECT_TRUE(isShown("fun_open_rank"));  // the close unfolded the menu
}

TEST_F(PopUps, TheCountdownReadsFiveToOneAndThenThePopUpCloses) {
    lockUntil("fun_open_rank", 99);
    queue({{.atom = "fun_open_rank", .model = Model::kButton}, 7});
    startNext();
    std::vector<std::string> lines;
    // The text is read before each second passes, so the samples fall at 0, 1, 2, 3 and 4 seconds
    // and read 5 down to 1. The fifth advance ends the countdown and closes the frame.
    for (int second = 0; second < 5; ++second) {
        lines.push_back(textOf("clickText"));
        advance(1);
    }
    EXPECT_THAT(lines,
                ElementsAre(config::lang.format(276, 5), config::lang.format(276, 4), config::lang.format(276, 3),
                            config::lang.format(276, 2), config::lang.format(276, 1)));
    EXPECT_FALSE(showsFrame());
    advance(kFlightSeconds);
    EXPECT_THAT(opened, ElementsAre(7));
}

TEST_F(PopUps, PlainAndSkippedRecordsAnnounceNothingAndAnEmptyOneBlocksNothing) {
    lockUntil("fun_open_rank", 99);
    // This model puts the button in the menu without a pop-up. The button is found at the end, yet
    // id 1 is not announced.
    queue({{.atom = "fun_open_rank", .model = Model::kButtonAtOnce}, 1});
    queue({{.atom = "fun_open_bag", .model = Model::kButton}, 2});  // shown already
    queue({{.atom = "fun_open_nothing", .model = Model::kButton}, 3});
    queue({{.atom = "fun_open_wing_c", .model = Model::kLine, .target = Value(99)}, 4});
    queue({{.atom = "fun_open_gold_plan", .model = Model::kActivity, .target = Value(1200)}, 6});  // no icon
    // A record with nothing to show still ends as an unlock, so 5 is the one id in the list. Being
    // last, it also proves that the skipped records before it did not hold up the queue.
    queue({{.model = Model::kNothing}, 5});
    // 48 frames give the six records eight each, more than the gap. The layer is checked on every
    // frame, so a pop-up that came and went would be caught too.
    for (int frame = 0; frame < 48; ++frame) {
        tick();
        EXPECT_FALSE(isShown("FuncOpenUI/block"));
    }
    EXPECT_THAT(opened, ElementsAre(5));
    EXPECT_TRUE(FuncOpenConfig::findButton("fun_open_rank"));
    EXPECT_THAT(popUps().getQueue(), IsEmpty());
    EXPECT_FALSE(popUps().getCurrent());
}

TEST_F(PopUps, ARecordWaitsForTheMainScreen) {
    ctrl().closeView();
    queue({{.model = Model::kNothing}, 5});
    // Ten frames exceed the gap of four, so it is the closed main screen that holds the record
    // back.
    tick(10);
    EXPECT_THAT(opened, IsEmpty());
    ctrl().openView();
    runUntil([] { return ctrl().isMainViewOpen(); });
    tick(kGapFrames + 2);
    EXPECT_THAT(opened, ElementsAre(5));
}

TEST_F(PopUps, TasksAreHeldDuringAPopUpOnlyInTheTutorialPeriod) {
    // Level 20 lies in the tutorial period and 50 beyond it. The same pop-up shows at both, but
    // the flag is raised at 20 alone.
    for (const int level : {20, 50}) {
        setAttr("role_lev", level);
        lockUntil("fun_open_rank", 99);
        queue({{.atom = "fun_open_rank", .model = Model::kButton}, 8});
        startNext();
        ASSERT_TRUE(showsFrame());
        EXPECT_EQ(concealFlags.FullViewOpen, level == 20) << level;
        tap("block");
        advance(kFlightSeconds);
        EXPECT_FALSE(concealFlags.FullViewOpen);
        // The first round left the button in the menu, where a further record for it would be
        // skipped, so the second level needs a fresh start.
        reopen();
    }
}

TEST_F(PopUps, AHeldButtonShowsNoDotUntilTheNextReportAfterItLands) {
    lockUntil("fun_open_rank", 99);
    queue({{.atom = "fun_open_rank", .model = Model::kButton}, 9});
    startNext();
    // A report that comes while the button is on display is dropped, not stored: no dot shows now,
    // and none after the landing until another report arrives.
    sys::fire(MainEvent::CHECK_RED_POINT, std::string("fun_open_rank"), true);
    EXPECT_FALSE(hasDot("functionsNode/fun_open_rank"));
    tap("block");
    advance(kFlightSeconds);
    EXPECT_FALSE(hasDot("fun_open_rank"));
    sys::fire(MainEvent::CHECK_RED_POINT, std::string("fun_open_rank"), true);
    EXPECT_TRUE(hasDot("fun_open_rank"));
}

TEST_F(PopUps, ASkillOrATabIconFliesToItsButtonAndGoes) {
    queue({{.atom = "fun_open_skill", .model = Model::kSkill, .target = Value(7), .desc = "挥毫泼墨，压向前方。"}, 10});
    startNext();
    EXPECT_TRUE(isShown("skillNode/skillName"));
    EXPECT_NE(screenText().find("挥毫泼墨"), std::string::npos);
    shot("newSkill");
    tap("block");
    advance(kFlightSeconds);
    EXPECT_THAT(opened, ElementsAre(10));
    // The node is back to three children, so the icon that flew from it has been removed and does
    // not pile up with later pop-ups.
    EXPECT_EQ(find("skillNode").getChildrenCount(), 3u);

    // A tab record has no atom; its target names the tab as text, where a skill's target is a
    // number.
    queue({{.model = Model::kTab, .target = Value("EquipStone")}, 11});
    startNext();
    EXPECT_TRUE(showsFrame());
    shot("newTab");
    advance(5 + kFlightSeconds);
    EXPECT_THAT(opened, ElementsAre(10, 11));
    EXPECT_EQ(find("functionsNode").getChildrenCount(), 1u);
}

TEST_F(PopUps, ARestartDuringAPopUpLeavesNoTaskHeld) {
    setAttr("role_lev", 20);
    lockUntil("fun_open_rank", 99);
    queue({{.atom = "fun_open_rank", .model = Model::kButton}, 8});
    startNext();
    // Without this the last check would prove nothing, since the flag would be false anyway if no
    // pop-up had raised it.
    ASSERT_TRUE(concealFlags.FullViewOpen);
    GameState::instance->changeState(GameState::State::RESTART);
    settle();
    EXPECT_FALSE(concealFlags.FullViewOpen);
}

/// A role that has just reached the level before the beauties.
class EarlyPopUps : public PopUps {
protected:
    // Replaces the parent's set-up instead of extending it, because the role has to enter at 26,
    // one level short of the unlock. The listener must therefore be attached here again.
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 26}});
        listenForUnlocks();
    }
};

// No table is edited here, so the level 27 and the id 2 both come from the shipped rows. The
// raised flag shows that 27 still counts as tutorial period.
TEST_F(EarlyPopUps, TheShippedLevelOfTheBeautiesAnnouncesTheirButton) {
    EXPECT_FALSE(FuncOpenConfig::findButton("fun_open_meiRen"));
    setAttr("role_lev", 27);
    runUntil([&] { return showsFrame(); });
    EXPECT_TRUE(isShown("functionsNode/fun_open_meiRen"));
    EXPECT_TRUE(concealFlags.FullViewOpen);
    advance(5 + kFlightSeconds);
    EXPECT_THAT(opened, ElementsAre(2));
    EXPECT_FALSE(concealFlags.FullViewOpen);
    EXPECT_TRUE(isShown("fun_open_meiRen"));
}

/// Each shipped pop-up names something that it can show.
TEST(FuncOpenRows, EveryShippedPopUpCanBeShown) {
    support::loadShippedTables();
    const auto& tables = config::FunOpenData;
    for (const auto& [key, rows] : tables.DATA2) {
        for (const auto& [id, row] : rows) {
            const std::string where = fmt::format("{} {}", key, id);
            // Several atoms may share one button, as fun_open_steed_c uses that of fun_open_grown.
            // The button tables are therefore searched by the resolved atom, but the unlock rule
            // by the row's own.
            const std::string atom(FuncOpenConfig::buttonAtomOf(row.atom));
            switch (row.model) {
                case Model::kButtonAtOnce:
                case Model::kButton:
                    EXPECT_TRUE(tables.DATA7.find(atom)) << where;
                    EXPECT_TRUE(FuncOpenConfig::find(atom)) << where;
                    EXPECT_TRUE(tables.DATA1.find(row.atom)) << where;
                    break;
                case Model::kSkill: EXPECT_TRUE(config::SkillData.skill.find(row.target.asInt())) << where; break;
                case Model::kLine: EXPECT_TRUE(config::GGrownData.DATA1.find(row.target.asInt())) << where; break;
                case Model::kTab: EXPECT_TRUE(tables.DATA4.find(row.target.asText())) << where; break;
                // An activity is checked only for a numeric target; no table is searched for it.
                case Model::kActivity: EXPECT_TRUE(row.target.isNumber()) << where; break;
                // A model without a case above counts as a failure, so a shipped row of a further
                // model needs its own check here.
                default: ADD_FAILURE() << where << " has model " << row.model;
            }
        }
    }
}

TEST_F(PopUps, ALineSharesTheOneButtonOfTheLinesAndTheMountIsRiddenOnceItsShowcaseCloses) {
    ASSERT_FALSE(FuncOpenConfig::findButton("fun_open_grown"));
    queue({{.atom = "fun_open_steed_c", .model = Model::kButton}, 2001});
    startNext();
    EXPECT_TRUE(isShown("functionsNode/fun_open_grown"));
    tap("block");
    advance(kFlightSeconds);
    EXPECT_THAT(opened, ElementsAre(2001));
    EXPECT_TRUE(isShown("fun_open_grown"));

    queue({{.atom = "fun_open_steed", .model = Model::kLine, .target = Value(1)}, 43});
    startNext();
    // Showing the mount does not ride it yet; the request goes out when the button closes the
    // showcase.
    EXPECT_FALSE(hasSent<proto::P11009>());
    tap("receiveButton");
    EXPECT_TRUE(sent<proto::P11009>().status);
    // A showcase has no flight, so its id is there right after the tap, without an advance.
    EXPECT_THAT(opened, ElementsAre(2001, 43));
}

// One showcase to queue together with what it must display. The name is in plain reading order and
// is turned into its vertical form for the comparison.
struct Showcase {
    FuncOpenRecord::Model model;
    int target;
    std::string name;
    std::vector<std::string> buttons;  ///< The first one closes it.
};

TEST_F(PopUps, EachShowcaseShowsItsThingAndClosesOnlyByItsButtons) {
    const Showcase showcases[] = {
        {Model::kLine, 1, "踏云驹", {"receiveButton"}},
        // A weapon line draws its window model from a folder of its own, not from the worn weapon's.
        {Model::kLine, 2, "青锋", {"receiveButton"}},
        {Model::kFashion, 1, "云水裳", {"dressButton", "noDressButton"}},
        {Model::kTotem, 6001, "木图腾", {"receiveButton"}},
        {Model::kTitle, 20000, "帝皇", {"noUseButton", "useButton"}},
        {Model::kBeauty, 99, "青璃", {"checkButton"}},
    };
    for (const Showcase& showcase : showcases) {
        // The record carries no id, and closing it announces none, so `opened` stays empty through
        // all rows.
        queue({{.model = showcase.model, .target = Value(showcase.target)}});
        startNext();
        settle();
        ASSERT_TRUE(isShown("modelShowNode")) << showcase.name;
        EXPECT_TRUE(isShown("FuncOpenUI/block"));
        EXPECT_EQ(textOf("showNameText"), util::Tools::getVerticalName(showcase.name));
        for (const std::string& button : showcase.buttons) EXPECT_TRUE(isShown(button)) << button;
        EXPECT_FALSE(isShown("funcOpenNode"));
        shot("showcase" + std::to_string(showcase.model));

        // A framed pop-up would close here. A showcase must ignore the tap, because its buttons
        // may ask for a decision, such as wearing the fashion or not.
        tap("block");
        EXPECT_TRUE(isShown("modelShowNode"));
        tap(showcase.buttons.front());
        EXPECT_FALSE(isShown("FuncOpenUI/block"));
        EXPECT_FALSE(isShown("FuncOpenUI/modelShowNode"));
        EXPECT_THAT(opened, IsEmpty());
    }
}

TEST_F(PopUps, ALookGainedQueuesItsShowcaseAndItsButtonsAnswerThroughItsFeature) {
    sys::fire(FashionEvent::ACT_FASHION_SUCCESS, 1);
    sys::fire(TitleEvent::GET_THE_TITLE, 20000);
    sys::fire(TotemEvent::TOTEM_ACHIEVEMENT, 6001, 1, true);  // held since before the login: no pop-up
    sys::fire(TotemEvent::TOTEM_ACHIEVEMENT, 6001, 1, false);
    sys::fire(MeiRenEvent::ACTIVATE, 99);
    std::vector<std::pair<int, int>> queued;
    // The first record may have left the queue for display by now, so the current one goes ahead
    // of the waiting ones before the order is compared.
    if (const FuncOpenRecord* current = popUps().getCurrent())
        queued.emplace_back(current->model, current->target.asInt());
    for (const FuncOpenRecord& record : popUps().getQueue()) queued.emplace_back(record.model, record.target.asInt());
    EXPECT_THAT(queued, ElementsAre(std::pair(Model::kFashion, 1), std::pair(Model::kTitle, 20000),
                                    std::pair(Model::kTotem, 6001), std::pair(Model::kBeauty, 99)));

    // Listed in queue order, because each round answers the showcase that is up at that moment.
    // The checks are functions so that they run after the tap; the totem's button has nothing more
    // to prove than that it closes.
    const std::pair<std::string, std::function<bool()>> answers[] = {
        {"dressButton", [this] { return hasSent<proto::P16404>() && sent<proto::P16404>().id == 1; }},
        {"useButton", [this] { return hasSent<proto::P16302>() && sent<proto::P16302>().id == 20000; }},
        {"receiveButton", [] { return true; }},
        {"checkButton", [] { return MeiRenCtrl::instance->shown<MeiRenView>() != nullptr; }},
    };
    for (const auto& [button, answered] : answers) {
        startNext();
        settle();
        tap(button);
        EXPECT_TRUE(answered()) << button;
    }
}

}  // namespace
