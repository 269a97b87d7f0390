/*
 * Opens the tabbed container through CommonCtrl and checks which pages get opened, hidden, shown
 * or closed. SetUp points the tab rows of three atoms at Pages, whose pages write each callback
 * into one shared log, and the tests compare and empty that log through takeLog. The open helper
 * settles after the call, so a test that needs a page still loading calls openContainer itself. A
 * second fixture leaves the tables alone and checks that each tab row names a host that has its
 * view.
 */
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ListView.h"
#include "game/base/Hud.h"
#include "game/common/CommonCtrl.h"
#include "game/common/TabHost.h"
#include "game/common/TabPage.h"
#include "game/scene/SceneCtl.h"
#include "support/Finger.h"
#include "support/HeardNotices.h"
#include "support/InGame.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Supplies every tab with a page that writes down what happens to it.
class Pages final : public TabHost, public engine::Singleton<Pages> {
public:
    class Page final : public TabPage {
    public:
        explicit Page(std::string_view tab) : _tab(tab) {
            // A small layout of the game's, whose buttons the page leaves alone.
            _uiPath = "src/data/ui/tips/ActiveTipUI";
            ignore("onClickClose");
            ignore("btnClickOne");
        }

    private:
        void note(const std::string& what) const { Pages::instance->log.push_back(what + " " + _tab); }
        // The parameter is joined straight onto the verb: opening with 7 logs "open7 ShareBoss",
        // and a parameter without a literal logs "open ShareBoss".
        void openViewCallBack() override { note("open" + _param.toLiteral().value_or("")); }
        void closeViewCallBack() override { note("close"); }
        void showCallback() override { note("show"); }
        void hideCallback() override { note("hide"); }

        std::string _tab;
    };

    // Makes a tab's page on the first request and returns the same one from then on. Making a page
    // logs nothing, so a test may also call this to look at a page's root.
    TabPage& getView(std::string_view tab) override {
        engine::Owned<Page>& page = _pages[std::string(tab)];
        if (!page) page = create<Page>(tab);
        return *page;
    }

    std::vector<std::string> log;
    // The keys are views and copy no text, so whatever a test uses as a key must outlive the map,
    // as a string literal does.
    std::map<std::string_view, std::optional<bool>> dots;

private:
    std::optional<bool> checkPop(std::string_view tab) override {
        return dots.contains(tab) ? dots.at(tab) : std::nullopt;
    }

    std::map<std::string, engine::Owned<Page>> _pages;
};

// SetUp writes this same name into each row's ctrl, and the two must agree for the container to
// find this host.
const TabHostRegistration<Pages> kTabs("Pages");

class Container : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        auto& tables = config::edit(config::FunOpenData);
        for (const char* atom : {"fun_open_boss", "fun_open_rank", "fun_open_huanxing"}) {
            for (config::ContainerTab& row : tables.DATA5[atom]) {
                row.ctrl = "Pages";
                unlockAt(row.tab, 1);
            }
        }
    }
    // The game goes down first, so that a page closing on the way can still reach Pages::instance
    // to write its note.
    void TearDown() override {
        InGame::TearDown();
        pages.reset();
    }

    // The cast assigns only the Unlock part of the row and leaves its other fields as the table
    // has them.
    static void unlockAt(const std::string& tab, int level) {
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[tab]) = {config::UnlockType::Level, level};
    }
    void open(std::string_view tab, const Value& param = {}) {
        CommonCtrl::instance->openContainer(tab, param);
        settle();
    }
    // Empties the log as it returns it, so each comparison sees only what happened since the last
    // one.
    std::vector<std::string> takeLog() { return std::exchange(pages->log, {}); }
    engine::ListView& strip() { return find<engine::ListView>("tab_list"); }

    std::optional<Pages> pages{std::in_place};
};

TEST_F(Container, HidesPagesUntilItClosesAndCoversTheSceneMeanwhile) {
    open("ShareBoss", 7);
    EXPECT_FALSE(sys::LayerManager::instance->getMainUILayer().isVisible());
    EXPECT_FALSE(sceneCtl().getDownEffLayer().isVisibleInTree());
    EXPECT_TRUE(isShown("tab_list/1/tab_s"));
    setAttr("assets_gold", 1234);
    EXPECT_EQ(textOf("titleFrameNode/number_1"), "1234");

    tap("tab_list/0/tab_n");
    EXPECT_FALSE(pages->getView("ShareBoss").root().isVisible());
    open("ShareBoss");
    // Opening the tab already in front does nothing more: two calls leave a single "show
    // ShareBoss" in the log.
    open("ShareBoss");
    EXPECT_THAT(takeLog(),
                ElementsAre("open7 ShareBoss", "hide ShareBoss", "open RankBoss", "hide RankBoss", "show ShareBoss"));

    tap(*CommonCtrl::instance->getCommonCloseBtn());
    // The hidden page closes along with the visible one, and the order of the two is left open.
    EXPECT_THAT(takeLog(), testing::UnorderedElementsAre("close ShareBoss", "close RankBoss"));
    EXPECT_TRUE(sys::LayerManager::instance->getMainUILayer().isVisible());
    EXPECT_TRUE(sceneCtl().getDownEffLayer().isVisibleInTree());
}

TEST_F(Container, FallsBackFromALockedTabAndFindsItsPageOnceItUnlocks) {
    unlockAt("RankBoss", kRoleLev + 1);
    open("RankBoss");
    // With RankBoss locked the strip has one tab fewer and ShareBoss opens in its place, as the
    // first log entry below shows.
    EXPECT_EQ(strip().getItemCount(), 6);

    setAttr("role_lev", kRoleLev + 1);
    open("RankBoss");
    EXPECT_EQ(strip().getItemCount(), 7);
    // The unlocked RankBoss now takes slot 0, so ShareBoss sits in slot 1. Its page was only
    // hidden, hence "show" and not a second "open".
    tap("tab_list/1/tab_n");
    EXPECT_THAT(takeLog(),
                ElementsAre("open ShareBoss", "hide ShareBoss", "open RankBoss", "hide RankBoss", "show ShareBoss"));
}

TEST_F(Container, OpensNothingWithoutAnUnlockedTab) {
    unlockAt("Rank", kRoleLev + 1);
    const support::HeardNotices notices;
    open("NoSuchTab");
    CommonCtrl::instance->openContainer("Rank", {}, true);
    settle();
    EXPECT_FALSE(isOpen("InterfaceUI"));
    EXPECT_TRUE(notices.heard(config::lang[380]));
}

TEST_F(Container, MakesWayForAnotherFunctionAndForAJump) {
    open("Wing");
    // The distance the strip can scroll: its whole inner height less the part in view.
    const float reach = strip().getInnerContainerSize().height - strip().getContentSize().height;
    EXPECT_NEAR(std::abs(strip().getScrollOffset().y), reach * 9 / 13, 1);
    // A tab of another function closes the page before it, where a neighbouring tab would only
    // hide it, so the log below reads "close Wing" and not "hide Wing".
    open("Rank");
    EXPECT_EQ(strip().getItemCount(), 0);
    EXPECT_FALSE(isShown("InterfaceUI/bottomNode"));
    sys::fire(View::CLOSE_VIEW);
    EXPECT_THAT(takeLog(), ElementsAre("open Wing", "close Wing", "open Rank", "close Rank"));
}

TEST_F(Container, APageThatLoadsLateStaysOutOfSight) {
    open("RankBoss");
    // Called without settling, so MiJing is still loading when RankBoss is asked for again.
    CommonCtrl::instance->openContainer("MiJing");
    open("RankBoss");
    EXPECT_FALSE(pages->getView("MiJing").root().isVisible());

    CommonCtrl::instance->openContainer("MoJing");
    CommonCtrl::instance->cleanView();
    // The result is dropped on purpose: this clears the earlier notes, so that the last check
    // covers only what settling does after cleanView.
    takeLog();
    settle();
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Container, DraggingOffATabChoosesNothing) {
    open("RankBoss");
    const engine::Vec2 onTab = find("tab_list/2").getNodeToScreen() * engine::Vec2{50, 30};
    // The press starts inside the third tab and lifts 400 to its right, so it must not count as a
    // tap.
    support::drag(onTab, onTab + engine::Vec2{400, 0});
    settle();
    EXPECT_FALSE(isShown("tab_list/2/tab_s"));
    EXPECT_THAT(takeLog(), ElementsAre("open RankBoss"));
}

TEST_F(Container, MergesTheDotsOfItsTabs) {
    std::vector<bool> totals;
    sys::Scope scope;
    scope.listen(MainEvent::MAIN_BUTTON_RED_POINT, [&](const std::string& atom, bool show) {
        if (atom == "fun_open_boss") totals.push_back(show);
    });
    // Sets one tab's dot, asks for a fresh total and returns the first one announced for the atom.
    // If none is announced, at(0) throws and the test fails.
    const auto answer = [&](std::optional<bool> dot) {
        pages->dots["WorldBoss"] = dot;
        totals.clear();
        CommonCtrl::instance->updatePop("fun_open_boss");
        return totals.at(0);
    };

    EXPECT_TRUE(answer(true));
    open("RankBoss");
    // No answer is not the same as false: after an earlier true, both the total and the tab's own
    // dot stay on until a false arrives.
    EXPECT_TRUE(answer(std::nullopt));
    EXPECT_TRUE(util::Tools::hasRedPoint(find("tab_list/2")));
    shot("dots");
    EXPECT_FALSE(answer(false));
    EXPECT_FALSE(util::Tools::hasRedPoint(find("tab_list/2")));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Kept apart from Container, whose SetUp overwrites ctrl and would hide the tables' own values
// from this check.
class ContainerTables : public support::InGame {};

TEST_F(ContainerTables, EveryTabOfTheTablesHasItsPage) {
    // Gathers each failing row before the one check at the end, so a single run names them all.
    std::vector<std::string> missing;
    for (const auto& [atom, tabs] : config::FunOpenData.DATA5) {
        for (const config::ContainerTab& row : tabs) {
            const TabHost* host = TabHost::find(row.ctrl);
            if (!host || !host->hasView(row.tab)) missing.push_back(atom + " " + row.tab + " " + row.ctrl);
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
}  // namespace game
