/*
 * Feeds the dungeon controllers with counters, tower floors, chapters and results, and checks what
 * they conclude: which result screen to open, which lobby dots to light and which lobby to show.
 * The real lobbies are replaced through the function table by a host whose pages only write down
 * that they were opened, and the requests for result screens are collected from their event.
 * Counters persist between packets, so a test that wants a lobby quiet has to send its spent
 * counters explicitly. Each packet is followed by a settle before its effects are read.
 */
#include <algorithm>
#include <limits>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_135.h"
#include "game/GameEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/common/TabPage.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/jinjie/FuBenJinjieView.h"
#include "game/fuben/juqing/FuBenJuqingView.h"
#include "game/fuben/meiren/FuBenMeirenCtrl.h"
#include "game/fuben/meiren2/FuBenMeiren2View.h"
#include "game/fuben/pata/FuBenPataCtrl.h"
#include "game/fuben/pata/SettlementPataView.h"
#include "game/fuben/vip/FuBenVipView.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using proto::FubenEnterCount;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// Stands in for the lobbies, and writes down which one opens with what.
class StandInLobbies final : public TabHost, public engine::Singleton<StandInLobbies> {
public:
    // A page with a borrowed layout and no behaviour but the note it leaves on opening. The
    // layout's two callbacks are declared as ignored, since the page has no handlers for them.
    class Page final : public TabPage {
    public:
        explicit Page(std::string_view tab) : _tab(tab) {
            _uiPath = "src/data/ui/tips/ActiveTipUI";
            ignore("onClickClose");
            ignore("btnClickOne");
        }

    private:
        void openViewCallBack() override {
            // Joins the tab and the parameter it was opened with, so advancement opened for
            // dungeon 16 is noted as "JinjieFuben16" and without a parameter as "JinjieFuben".
            StandInLobbies::instance->opened.push_back(_tab + _param.toLiteral().value_or(""));
        }

        std::string _tab;
    };

    // Makes a tab's page on first demand and hands out the same one afterwards. The reference
    // stays good as long as the host lives, which owns the page.
    TabPage& getView(std::string_view tab) override {
        engine::Owned<Page>& page = _pages[std::string(tab)];
        if (!page) page = create<Page>(tab);
        return *page;
    }

    std::vector<std::string> opened;

private:
    std::map<std::string, engine::Owned<Page>> _pages;
};

// The name must match the one SetUp writes into the table's rows, or the tabs would not lead here.
const TabHostRegistration<StandInLobbies> kLobbies("TestLobbies");

class DungeonCounts : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        auto& tables = config::edit(config::FunOpenData);
        for (config::ContainerTab& row : tables.DATA5["fun_open_fuben"]) {
            row.ctrl = "TestLobbies";
            // Assigning through the base type replaces only the unlock condition and leaves the
            // row's other fields as they were.
            static_cast<config::Unlock&>(tables.DATA4[row.tab]) = {config::UnlockType::Level, 1};
        }
        // Each request for a result screen adds to results, but resultIds grows only when the
        // record carries a FubenResult; the pointer form of any_cast gives null for anything else.
        scope.listen(SettlementEvent::OPEN_SETTLEMENT_VIEW, [this](const SettlementRecord& record) {
            results.push_back(record.viewType);
            if (const auto* result = std::any_cast<FubenResult>(&record.others)) resultIds.push_back(result->id);
        });
        scope.listen(FBEvent::FB_COUNT_UPDATE, [this] { ++countUpdates; });
    }
    // The order matters: listeners that capture the fixture go first, then the game, and the pages
    // last, since the game may show them until it is down.
    void TearDown() override {
        scope.end();
        InGame::TearDown();
        lobbies.reset();
    }

    static FuBenMainCtrl& ctrl() { return *FuBenMainCtrl::instance; }
    // The numbers are the entries left, the entries made today and those ever made; a test gives
    // only as many as it needs and the rest are 0.
    static FubenEnterCount entry(int id, int count, int countDay = 0, int countHis = 0) {
        return {.id = proto::fit(id),
                .count = proto::fit(count),
                .count_day = proto::fit(countDay),
                .count_his = proto::fit(countHis)};
    }
    // Updates the dungeons listed and leaves the counters of the others as they were.
    void counts(std::vector<FubenEnterCount> all) {
        receive(proto::U13500{.list = std::move(all)});
        settle();
    }
    /// Every dungeon entered today, with no entries left.
    void nothingLeft() {
        std::vector<FubenEnterCount> all;
        for (const auto& [type, rows] : config::DungeonData.dungeon) {
            for (const auto& row : rows) all.push_back(entry(row.id, 0, 1, 1));
        }
        counts(all);
    }
    // Returns the notes of this one opening. The earlier notes are dropped and the windows closed
    // first, so that a lobby still open from before has to open anew to be noted.
    std::vector<std::string> openLobby(std::string_view tab = {}) {
        lobbies->opened.clear();
        CommonCtrl::instance->cleanView();
        settle();
        ctrl().openView(tab);
        settle();
        return lobbies->opened;
    }

    // Exists from the fixture's construction, before any tab can look for its host. The optional
    // lets TearDown choose the moment at which the pages go.
    std::optional<StandInLobbies> lobbies{std::in_place};
    sys::Scope scope;
    std::vector<int> results;
    std::vector<int> resultIds;
    int countUpdates = 0;
};

// The second list names only dungeon 3, yet dungeon 1 stays known. U13529 then replaces the
// counters of dungeon 1 alone, its resets included. Three packets make three updates.
TEST_F(DungeonCounts, KeepsEachDungeonsLastCountersAndSaysSo) {
    EXPECT_EQ(ctrl().getEnterDataById(1), nullptr);
    counts({entry(1, 1), entry(3, 2)});
    counts({entry(3, 1, 1, 4)});
    receive(proto::U13529{.id = 1, .count = 0, .count_day = 1, .count_his = 9, .reset = 2});
    settle();

    ASSERT_NE(ctrl().getEnterDataById(1), nullptr);
    EXPECT_EQ(*ctrl().getEnterDataById(1), (FubenEnterCount{.id = 1, .count_day = 1, .count_his = 9, .reset = 2}));
    EXPECT_EQ(*ctrl().getEnterDataById(3), entry(3, 1, 1, 4));
    EXPECT_TRUE(ctrl().enterDataIsInit());
    EXPECT_EQ(countUpdates, 3);
}

TEST_F(DungeonCounts, ReadsConditionsPricesAndTheTowersMilestones) {
    const config::DungeonRow& mount = *ctrl().getBaseDataById(1);
    EXPECT_EQ(FuBenMainCtrl::getCond(mount.conds, "lev"), 105);
    EXPECT_EQ(FuBenMainCtrl::getCond(mount.conds, "vip"), 0);
    EXPECT_EQ(ctrl().getBaseDataById(99999), nullptr);
    ASSERT_NE(FuBenMainCtrl::getResetLossData(1, 2), nullptr);
    EXPECT_EQ(FuBenMainCtrl::getResetLossData(1, 2)->loss.at(0).num, 50);
    // A reset without a row in the price table gives null, not a price of zero, so a caller has to
    // check before it reads the loss.
    EXPECT_EQ(FuBenMainCtrl::getResetLossData(1, 4), nullptr);

    // The shipped tower has milestones at floors 10, 20, 30 and 40 of 40.
    ASSERT_EQ(config::DungeonTowerData.DATA1.size(), 40u);
    // The answer is the first milestone above the floor: 9 gives 10, while 10 itself already gives
    // 20. The top floor has none above it and gives itself, and floors outside 0 to 40 give
    // nothing.
    const std::vector<std::pair<int, std::optional<int>>> cases{{0, 10},  {9, 10},  {10, 20}, {19, 20},
                                                                {39, 40}, {40, 40}, {41, {}}, {-1, {}}};
    for (const auto& [cell, next] : cases)
        EXPECT_EQ(FuBenPataCtrl::instance->getTowerTurnDataByCell(cell), next) << cell;

    EXPECT_EQ(FuBenPataCtrl::instance->getTowerCell(), 0);
    // The two numbers differ so that the check can tell that the current floor is returned and not
    // the highest one ever reached.
    receive(proto::U13517{.cell = 5, .cell_his = 12});
    settle();
    EXPECT_EQ(FuBenPataCtrl::instance->getTowerCell(), 5);
}

TEST_F(DungeonCounts, TurnsEachResultIntoTheScreenOfItsKind) {
    // Won: advancement, story, VIP and beauty-2 share a screen; the tower and the beauty tower have their own; the
    // couple dungeon's single result and an unknown dungeon open nothing.
    for (const int id : {1, 5, 20, 501, 4, 301, 400, 99999}) receive(proto::U13511{.id = proto::fit(id), .res = 1});
    // A lost run opens screen 0 whatever its kind; the same dungeon gave screen 2 when won.
    receive(proto::U13511{.id = 1, .res = 0});
    receive(proto::U13506{.grade = 0, .kill = 20});
    receive(proto::U13530{.id = 400, .res = 1});
    receive(proto::U13519{.grade = 2});
    settle();
    // The eight results of the first line leave only six entries, as 400 and 99999 open nothing.
    // Then follow 0 for the loss, 1 for the experience dungeon even at grade 0, 14 for the couple
    // and 8 for U13519. The ids below stand in the same order: the experience result names none
    // and is given 3, and the last one carries 0.
    EXPECT_THAT(results, ElementsAre(2, 2, 2, 2, 3, 12, 0, 1, 14, 8));
    EXPECT_THAT(resultIds, ElementsAre(1, 5, 20, 501, 4, 301, 1, 3, 400, 0));
}

// A won run opens the screen that its kind names, which a registration must bring: a view type without a screen, or a
// kind that names its own screen and brings none, would open nothing.
TEST_F(DungeonCounts, NamesForEachKindsWonRunAScreenThatIsRegistered) {
    // These keys must not be in use by any registered kind or screen, or the lookups below would
    // find something else.
    constexpr int kSpareType = 9901;
    constexpr int kSpareKind = 9902;
    constexpr int kSpareKindWithoutScreen = 9903;
    const FuBenKindWithScreen<SettlementPataView> brings(kSpareType,
                                                         {.key = kSpareKind, .wonScreen = FuBenKind::kItsScreen});
    // Asks for its own screen but brings none, so nothing can stand for it in the registry. It is
    // the one kind the walk below has to report, which shows that the walk does detect such a
    // case.
    const FuBenKindRegistration bringsNone({.key = kSpareKindWithoutScreen, .wonScreen = FuBenKind::kItsScreen});
    EXPECT_EQ(FuBenKind::find(kSpareKind)->wonScreen, kSpareType);
    EXPECT_EQ(FuBenKind::find(kSpareKind)->screen, kSpareType);

    std::vector<int> opensNothing;
    for (const FuBenKind* kind : sys::Registry<FuBenKind>::entries()) {
        // A kind with -1 opens no screen for a won run by its own declaration, so it is passed
        // over.
        if (kind->wonScreen != -1 && !sys::Registry<SettlementScreen>::find(kind->wonScreen))
            opensNothing.push_back(kind->key);
    }
    EXPECT_THAT(opensNothing, ElementsAre(kSpareKindWithoutScreen));
}

TEST_F(DungeonCounts, EntersWithItsOwnRecordAndKeepsItForAnEntryTheServerMakesUnasked) {
    ctrl().enterFuben(*ctrl().getBaseDataById(5), false);
    EXPECT_EQ(sent<proto::P13501>().id, 5u);
    ASSERT_NE(ctrl().getCurFbData(), nullptr);
    EXPECT_FALSE(ctrl().getCurFbData()->showView);
    EXPECT_EQ(ctrl().getCurFbData()->type, config::kStoryDungeon);

    // A refused entry drops the record that enterFuben had made in advance.
    receive(proto::U13518{.id = 5, .res = 0});
    settle();
    EXPECT_EQ(ctrl().getCurFbData(), nullptr);

    // The server moves the role in unasked: the record is the dungeon's, with what its last entry said.
    receive(proto::U13518{.id = 5, .res = 1});
    settle();
    ASSERT_NE(ctrl().getCurFbData(), nullptr);
    EXPECT_EQ(ctrl().getCurFbData()->name, "琴姬·其一");
    EXPECT_FALSE(ctrl().getCurFbData()->showView);

    // The first packet clears the record left from above. The second accepts an id without a table
    // row, from which no record can be made.
    receive(proto::U13518{.id = 0, .res = 0});
    receive(proto::U13518{.id = 77777, .res = 1});
    settle();
    EXPECT_EQ(ctrl().getCurFbData(), nullptr);

    // From the tower's first floor the climb goes on to the next, not back to the lobby.
    const config::DungeonRow& tower = *ctrl().getBaseDataById(4);
    // No argument is given for showView, so the entry decides by the floor: at floor 0 the way
    // back leads to the lobby, and from floor 1 on it does not.
    ctrl().enterFuben(tower);
    EXPECT_TRUE(ctrl().getCurFbData()->showView);
    receive(proto::U13517{.cell = 1, .cell_his = 3});
    settle();
    ctrl().enterFuben(tower);
    EXPECT_FALSE(ctrl().getCurFbData()->showView);
}

TEST_F(DungeonCounts, LightsTheStoryDotForTheFirstStageUntilDoneAndThenForTheNextOne) {
    setAttr("role_lev", 40);
    counts({entry(5, 1, 0, 0), entry(6, 1)});
    EXPECT_EQ(ctrl().isComplate(FuBenTab::kJuqing), true);
    counts({entry(5, 0, 1, 1), entry(6, 1)});
    EXPECT_EQ(ctrl().isComplate(FuBenTab::kJuqing), true);  // stage 6 needs level 15 and stage 5 done
    // Only the level changes here, from 40 to 10. Stage 6 asks for 15, and stage 5 is already
    // done, so the dot goes out.
    setAttr("role_lev", 10);
    EXPECT_EQ(ctrl().isComplate(FuBenTab::kJuqing), false);
}

TEST_F(DungeonCounts, LightsTheBeautyTowerForAClimbedChapterOnlyBelowTheRolesStep) {
    setAttrs({{"role_lev", 201}, {"role_fc", 1'000'000}});  // step 2
    counts({entry(301, 1), entry(302, 1), entry(303, 1)});
    // Sends the list of chapters and reads the dot that follows from it. The entries left stay at
    // 1 for all three chapters, so only the list and the role's step make the difference.
    const auto chapters = [&](std::vector<proto::MeiRenChapter> list) {
        receive(proto::U13522{.list = std::move(list)});
        settle();
        return ctrl().isComplate(FuBenTab::kMeiRen);
    };
    EXPECT_EQ(chapters({{301, 30, 30}}), true);                               // climbed, below step 2
    // From here on chapter 301 has 20 as its third number and no longer lights the dot by itself,
    // which leaves chapters 302 and 303 to decide.
    EXPECT_EQ(chapters({{301, 30, 20}, {302, 30, 30}}), false);               // climbed, at step 2
    EXPECT_EQ(chapters({{301, 30, 20}, {302, 30, 30}, {303, 0, 0}}), false);  // open, past step 2
    EXPECT_EQ(chapters({{301, 30, 20}, {302, 4, 30}}), true);                 // open, at step 2
    // The chapter is the same that lit the dot just before; the role's strength is now too low for
    // it.
    setAttr("role_fc", 10);
    EXPECT_EQ(chapters({{301, 30, 20}, {302, 4, 30}}), false);
}

// Each lobby's dot hangs on some of the role's numbers; a change of one of them lights the dot without new counts.
TEST_F(DungeonCounts, LightsEachDotWhenTheRolesNumberThatItWaitsForIsReached) {
    // Finds the lowest requirement among a kind's dungeons. One below it none of them is open, and
    // at it at least one is, which gives the two values of a case.
    const auto lowest = [](int type, std::string_view label) {
        int least = std::numeric_limits<int>::max();
        for (const config::DungeonRow& row : FuBenMainCtrl::rowsOfType(type))
            least = std::min(least, FuBenMainCtrl::getCond(row.conds, label));
        return least;
    };
    const auto& firstFloor = config::DungeonTowerData.DATA1.front();
    const config::DungeonRow& beauty2 = FuBenMainCtrl::rowsOfType(config::kBeauty2Dungeon).front();
    const int beauty2Level = util::Tools::getCondValueByTag(beauty2.conds, "lev");
    struct Case {
        std::string_view tab;
        std::string_view number;
        // The value at which the dot must be dark. For beauty-2 it is the higher of the two,
        // because there the role has outgrown the dungeon of its step.
        int64_t below;
        int64_t reached;
    };
    const Case cases[] = {
        {FuBenTab::kJinjie, "role_lev", lowest(config::kAdvanceDungeon, "lev") - 1,
         lowest(config::kAdvanceDungeon, "lev")},
        {FuBenTab::kVip, "vip_lev", lowest(config::kVipDungeon, "vip") - 1, lowest(config::kVipDungeon, "vip")},
        {FuBenTab::kPata, "role_lev", firstFloor.need_lev - 1, firstFloor.need_lev},
        {FuBenTab::kMeiRen2, "role_lev", beauty2Level + 100, beauty2Level},  // the next step's dungeon is not open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Puts all three numbers back, so that nothing raised for an earlier case lights this one.
        // The strength already suffices for the first floor, which leaves the level as the tower's
        // only open condition.
        setAttrs({{"role_lev", 1}, {"vip_lev", 0}, {"role_fc", firstFloor.fc}});
        setAttr(c.number, c.below);
        std::vector<FubenEnterCount> all;
        for (const auto& [type, rows] : config::DungeonData.dungeon) {
            // No dungeon counts as entered today, and only the beauty-2 one has an entry left. The
            // advancement and VIP dots light all the same, so they follow the day's entries and
            // not those left.
            for (const auto& row : rows) all.push_back(entry(row.id, row.id == beauty2.id ? 1 : 0));
        }
        counts(all);
        receive(proto::U13517{.cell = 0, .cell_his = 0});
        settle();
        EXPECT_EQ(ctrl().isComplate(c.tab), false);
        // Nothing but the role's number changes between the two checks, and no packet with
        // counters comes in.
        setAttr(c.number, c.reached);
        EXPECT_EQ(ctrl().isComplate(c.tab), true);
    }
}

TEST_F(DungeonCounts, GivesEachTabOfTheDungeonsALobbyOfItsOwnInAPlaceOfItsOwn) {
    std::vector<std::string_view> tabs;
    std::vector<int> orders;
    for (const FuBenLobby* lobby : FuBenLobby::inOrder()) {
        tabs.push_back(lobby->key);
        orders.push_back(lobby->order);
    }
    std::vector<std::string_view> listed;
    for (const config::ContainerTab& row : config::FunOpenData.DATA5.at("fun_open_fuben")) listed.push_back(row.tab);
    EXPECT_THAT(tabs, UnorderedElementsAreArray(listed));
    // Comparing neighbours is enough to find two equal places because inOrder() gives the lobbies
    // sorted by them.
    EXPECT_EQ(std::ranges::adjacent_find(orders), orders.end()) << "two lobbies share a place";
    ASSERT_FALSE(tabs.empty());
    EXPECT_EQ(tabs.front(), "JinjieFuben") << "a tab that is no lobby opens the advancement dungeons";
}

TEST_F(DungeonCounts, OpensTheFirstLobbyWithSomethingToDoAndTheNamedOneOtherwise) {
    // With nothing to do an unnamed opening ends at beauty-2, the last in the order, whereas an
    // unknown name leads to the first lobby.
    nothingLeft();
    EXPECT_THAT(openLobby(), ElementsAre("MeiRenFuben2"));
    EXPECT_THAT(openLobby("Nope"), ElementsAre("JinjieFuben"));
    EXPECT_THAT(openLobby(FuBenTab::kVip), ElementsAre("VIPFuben"));

    setAttrs({{"role_lev", 160}, {"vip_lev", 4}});
    counts({entry(16, 1, 0)});
    EXPECT_THAT(openLobby(), ElementsAre("JinjieFuben16"));
    // Dungeon 16 has to be sent as spent, since its counters would otherwise stay from the list
    // before and advancement would open again. The next step does the same with dungeon 3.
    counts({entry(16, 0, 1), entry(3, 1, 1)});
    EXPECT_THAT(openLobby(), ElementsAre("JingyanFuben"));
    counts({entry(3, 0, 2), entry(21, 1, 0)});
    EXPECT_THAT(openLobby(), ElementsAre("VIPFuben21"));
    // The VIP dungeon still has something to do, but a named tab is opened regardless of that.
    EXPECT_THAT(openLobby(FuBenTab::kPata), ElementsAre("PataFuben"));
}

// Without a name the lobbies are tried in their order, and each pair of neighbours in it has a case where both have
// something to do and the earlier one opens, so that swapping any two lobbies in the order fails a case.
TEST_F(DungeonCounts, OpensTheEarliestOfTheLobbiesWithSomethingToDoInTheirOrder) {
    enum Lobby { kAdvance, kExp, kTower, kStory, kVip, kBeautyTower };
    const auto& firstFloor = config::DungeonTowerData.DATA1.front();
    // The number of floors serves as the floor reached: at the top there is no next floor, so the
    // tower has nothing to do.
    const int lastFloor = static_cast<int>(config::DungeonTowerData.DATA1.size());
    struct Case {
        std::string_view what;
        std::vector<Lobby> toDo;
        std::string_view opens;
    };
    const Case cases[] = {
        {"an advancement dungeon and the experience dungeon", {kAdvance, kExp}, "JinjieFuben16"},
        {"the experience dungeon and the tower's next floor", {kExp, kTower}, "JingyanFuben"},
        {"the tower's next floor and a story stage", {kTower, kStory}, "PataFuben"},
        {"a story stage and a VIP dungeon", {kStory, kVip}, "JuqingFuben"},
        {"a VIP dungeon not entered today and a beauty-tower chapter", {kVip, kBeautyTower}, "VIPFuben21"},
        {"a beauty-tower chapter", {kBeautyTower}, "MeiRenFuben"},
        {"nothing", {}, "MeiRenFuben2"},
    };
    // High enough for each dungeon used below, so that only the counters, floors and chapters
    // decide between the lobbies.
    setAttrs({{"role_lev", 160}, {"vip_lev", 4}, {"role_fc", firstFloor.fc}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with every lobby quiet: all entries spent, the tower at its top and the
        // list of chapters empty. Otherwise the work of an earlier case would still be there and
        // could open its lobby first.
        nothingLeft();
        receive(proto::U13517{.cell = proto::fit(lastFloor), .cell_his = proto::fit(lastFloor)});
        receive(proto::U13522{});
        settle();
        const auto has = [&](Lobby lobby) { return std::ranges::find(c.toDo, lobby) != c.toDo.end(); };
        std::vector<FubenEnterCount> toDo;
        if (has(kAdvance)) toDo.push_back(entry(16, 1, 0));
        if (has(kExp)) toDo.push_back(entry(3, 1, 1));
        if (has(kStory)) toDo.push_back(entry(5, 1, 0, 0));  // the first stage, never entered
        if (has(kVip)) toDo.push_back(entry(21, 1, 0));
        if (has(kBeautyTower)) toDo.push_back(entry(301, 1, 1));
        counts(toDo);
        // Back at floor 0 the first floor is next again. In the case of the tower and a story
        // stage both now have something to do, and PataFuben must be the one noted.
        if (has(kTower)) receive(proto::U13517{.cell = 0, .cell_his = 0});
        if (has(kBeautyTower)) receive(proto::U13522{.list = {{.id = 301, .cell = 4, .cell_his = 4}}});
        settle();
        // Exactly one note is expected, so a second lobby opening along with the right one fails
        // as well.
        EXPECT_THAT(openLobby(), ElementsAre(c.opens));
    }
}

TEST_F(DungeonCounts, SendsEachRequestAsAsked) {
    ctrl().fubenReset(3);
    ctrl().fubenHarvest(301);
    ctrl().getFubenCD(3);
    EXPECT_EQ(sent<proto::P13514>().id, 3u);
    EXPECT_EQ(sent<proto::P13515>().id, 301u);
    EXPECT_EQ(sent<proto::P13531>().id, 3u);
    // Emptied so that the two requests checked below must have been sent on INIT_ROLE_INFO.
    peer().clearSent();
    sys::fire(GameEvent::INIT_ROLE_INFO);
    EXPECT_TRUE(hasSent<proto::P13516>());
    EXPECT_TRUE(hasSent<proto::P13521>());
}

}  // namespace
}  // namespace game
