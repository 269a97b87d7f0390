/*
 * Checks when a boss lobby page asks for its list, when it shows itself and when it builds or
 * merely rebinds the list. The boss tabs are redirected to Lobbies, whose pages count these
 * events, and the tests open tabs through the common container, move the clock and hand in lists
 * with list().
 */
#include "data/cfg/FunOpenData.h"
#include "game/boss/BossLobbyPage.h"
#include "game/common/CommonCtrl.h"
#include "game/common/TabHost.h"
#include "support/InGame.h"

namespace game {
namespace {

/// Serves every tab with a lobby page that counts its requests and takes a list when told.
class Lobbies final : public TabHost, public engine::Singleton<Lobbies> {
public:
    class Page final : public BossLobbyPage {
    public:
        Page() {
            // Borrows an existing layout, as the page needs some root to show and hide; the
            // layout's two handlers mean nothing here and are ignored.
            _uiPath = "src/data/ui/tips/ActiveTipUI";
            ignore("onClickClose");
            ignore("btnClickOne");
        }
        /// A list comes: whether the page took it.
        bool list() {
            // The base refuses a list while the page is put aside, and then neither counter moves.
            if (!takeList()) return false;
            if (isListBuilt()) {
                ++rebinds;
            } else {
                ++builds;
                // Makes the next list of this opening a rebind. A new opening clears the mark, so
                // its first list is built again.
                markListBuilt();
            }
            return true;
        }

        int requests = 0;
        int builds = 0;
        int rebinds = 0;

    private:
        void openViewCallBack() override { beginOpening(); }
        void requestList() override { ++requests; }
    };

    TabPage& getView(std::string_view tab) override {
        // A page is made on the first request for its tab and kept, so its counters run on over
        // several openings.
        engine::Owned<Page>& page = _pages[std::string(tab)];
        if (!page) page = create<Page>();
        return *page;
    }
    Page& page(const std::string& tab) { return *_pages.at(tab); }

private:
    std::map<std::string, engine::Owned<Page>> _pages;
};

// The name must match the ctrl written into the tab rows in SetUp.
const TabHostRegistration<Lobbies> kTabs("Lobbies");

class BossLobby : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (config::ContainerTab& row : config::edit(config::FunOpenData).DATA5["fun_open_boss"]) {
            row.ctrl = "Lobbies";
            // Assigns through the base type, so just the unlock condition of the row changes.
            // Level 1 opens the tab to any role.
            static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[row.tab]) = {config::UnlockType::Level,
                                                                                              1};
        }
    }
    void TearDown() override {
        InGame::TearDown();
        // The pages must outlive the game's teardown, which may still close them; the optional
        // lets the singleton end here and not with the fixture.
        lobbies.reset();
    }
    void open(std::string_view tab) {
        CommonCtrl::instance->openContainer(tab, {});
        settle();
    }
    Lobbies::Page& share() { return lobbies->page("ShareBoss"); }

    std::optional<Lobbies> lobbies{std::in_place};
};

TEST_F(BossLobby, StaysHiddenUntilItsFirstListAndPollsOnlyWhileItsTabShows) {
    open("ShareBoss");
    EXPECT_EQ(share().requests, 1);
    EXPECT_FALSE(share().root().isVisible());
    // Just over the ten seconds of the poll, so exactly one more request has gone out.
    advance(10.1);
    EXPECT_EQ(share().requests, 2);

    // Put aside before any list: the container shows it again, but not before a list has come.
    open("RankBoss");
    // Three polls' worth of time passes without a request, as the page is put aside.
    advance(30);
    EXPECT_EQ(share().requests, 2);
    EXPECT_FALSE(share().list());
    open("ShareBoss");
    EXPECT_FALSE(share().root().isVisible());
    EXPECT_EQ(share().requests, 2) << "the poll starts over instead of asking at once";
    advance(10.1);
    EXPECT_EQ(share().requests, 3);

    EXPECT_TRUE(share().list());
    EXPECT_TRUE(share().list());
    EXPECT_TRUE(share().root().isVisible());
    EXPECT_EQ(share().builds, 1);
    EXPECT_EQ(share().rebinds, 1);

    open("RankBoss");
    open("ShareBoss");
    EXPECT_TRUE(share().root().isVisible()) << "once shown, it stays so for the opening";
}

TEST_F(BossLobby, StartsEachOpeningAfreshAndPollsNoMoreOnceClosed) {
    open("ShareBoss");
    share().list();
    CommonCtrl::instance->cleanView();
    settle();
    advance(30);
    // Still the one request from the opening: closing has stopped the poll. Opening anew then asks
    // at once, unlike a return to a tab within the same opening.
    EXPECT_EQ(share().requests, 1);

    open("ShareBoss");
    EXPECT_EQ(share().requests, 2);
    EXPECT_FALSE(share().root().isVisible());
    share().list();
    EXPECT_EQ(share().builds, 2) << "the list is built again in a new opening";
}

}  // namespace
}  // namespace game
