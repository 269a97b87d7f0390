// The opening events that share a page, played against the development server held in this process: each week of a
// new server runs another of them on the same page, and each lists its own rows and has its claims granted.
#include "data/cfg/ChargeData.h"
#include "devserver/features/ChargeFeature.h"
#include "devserver/game/GameServer.h"
#include "game/HostedNewcomer.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityHallView.h"

namespace game {
namespace {

using namespace OPENACTIVITY;

constexpr std::string_view kPlayHall = "OpenActivityHall";
constexpr int kWeek = 7;
/// Enough for the first row of every total recharge day.
constexpr int64_t kRechargeGold = 100;

class OpeningEventsPlay : public HostedNewcomer {
protected:
    static OpenActivityModel& model() { return OpenActivityCtrl::instance->getModel(); }
    static const std::vector<OpeningPageRow>* rowsOf(int id) {
        const bool isAdvance = id == ACT_ADVANCE || id == ACT_EVERY_ADVANCE;
        return isAdvance ? model().getAdvanceActivityData(id) : model().getTotalRechargeData(id);
    }

    /// The server's next week, on the clock that client and server share.
    void nextWeek() {
        clock().advance(double{kWeek} * devserver::GameServer::kSecondsPerDay);
        settle();
        closeOpenedWindows();
    }

    void recharge() {
        for (const auto& [list, tiers] : config::ChargeData.DATA1) {
            for (const config::ChargeTier& tier : tiers) {
                if (tier.gold < kRechargeGold) continue;
                const std::string order = fmt::format("test-{}", ++_orders);
                ASSERT_TRUE(
                    server.game().feature<devserver::ChargeFeature>().credit(server.session()->role(), tier, order));
                settle();
                return;
            }
        }
        FAIL() << "no recharge tier of " << kRechargeGold << " gold";
    }

    /// Opens the event's page in the hall, claims its first row (a claimable one sorts first) and closes the hall.
    void claimFirstRow(int id, int panelType) {
        SCOPED_TRACE(id);
        OpenActivityCtrl::instance->openView({.panelType = panelType, .tab = 1});
        runUntil([] { return isOpen(kPlayHall); });
        settle();
        OpenActivityHallView& hall = OpenActivityCtrl::instance->view<OpenActivityHallView>();
        const auto& tabs = hall.tabs();
        const auto tab = std::ranges::find(tabs, id, &OpeningTab::baseID);
        ASSERT_NE(tab, tabs.end()) << "the hall has a tab for the event";
        const auto index = static_cast<int>(tab - tabs.begin());
        if (hall.curTab() != index + 1) {
            tap(fmt::format("{}/ListView/{}/tab_n", kPlayHall, index));
            settle();
        }
        ASSERT_NE(hall.shownPage(), nullptr);
        ASSERT_EQ(hall.shownPage()->actId(), id);

        const std::vector<OpeningPageRow>* rows = rowsOf(id);
        ASSERT_TRUE(rows && !rows->empty());
        for (const OpeningPageRow& row : *rows) EXPECT_EQ(row.row.base, id) << "a row of another event";
        const std::string first = fmt::format("{}/page/ListView/0/", kPlayHall);
        ASSERT_TRUE(isShown(first + "Button"));
        const auto claimable = std::ranges::find(*rows, OpeningRowState::kClaimable, &OpeningPageRow::state);
        ASSERT_NE(claimable, rows->end());
        const int64_t lib = claimable->realid;
        tap(first + "Button");
        settle();

        const std::vector<OpeningPageRow>* after = rowsOf(id);
        const auto claimed = std::ranges::find(*after, lib, &OpeningPageRow::realid);
        ASSERT_NE(claimed, after->end());
        EXPECT_EQ(claimed->state, OpeningRowState::kClaimed) << "the server granted " << lib;
        EXPECT_TRUE(std::ranges::any_of(model().getServerData(id)->his,
                                        [&](const proto::ActLib& each) { return each.lib == lib; }));
        tap(fmt::format("{}/closeButton", kPlayHall));
        settle();
    }

    int _orders = 0;
};

TEST_F(OpeningEventsPlay, EachWeeksAdvancementAndTotalRechargeListTheirOwnRowsAndGrantTheirClaims) {
    // The first week: the new server's own events.
    recharge();
    claimFirstRow(ACT_ADVANCE, 1);
    claimFirstRow(ACT_TOTAL_RECHARGE, 1);

    // The second week runs their repeatable variants, whose days count from 1 again.
    nextWeek();
    ASSERT_TRUE(model().getActOpenState(ACT_EVERY_ADVANCE));
    recharge();
    claimFirstRow(ACT_EVERY_ADVANCE, 2);
    claimFirstRow(ACT_EVERY_TOTAL_RECHARGE_1, 2);

    nextWeek();
    ASSERT_TRUE(model().getActOpenState(ACT_EVERY_TOTAL_RECHARGE_2));
    recharge();
    claimFirstRow(ACT_EVERY_TOTAL_RECHARGE_2, 2);
}

}  // namespace
}  // namespace game
