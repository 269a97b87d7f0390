// The VIP window on a level with its companion and gift, the privilege card's window with its outfit, and the
// choose-one gift's window of seven rewards. Each must open within 5 ms once its sheets are loaded.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/ItemData.h"
#include "data/proto/proto_124.h"
#include "data/proto/proto_306.h"
#include "data/table/Table.h"
#include "game/base/BaseView.h"
#include "game/selectGift/SelectGiftCtrl.h"
#include "game/tequan/TequanCtrl.h"
#include "game/vip/VipCtrl.h"
#include "support/Items.h"
#include "support/TestClient.h"
#include "sys/ModuleManager.h"

namespace {

// Takes only a path and an opening call, so one helper serves windows of different controllers. It
// runs one untimed open and close before the shared loop, which then reuses the same two calls for
// its passes.
template <class Open>
void vipWindowsRunWindow(benchmark::State& state, support::TestClient& client, std::string_view path, Open open) {
    // Held until the function returns, so the hold spans the warm-up and all the timed openings,
    // whatever closing the window lets go.
    const bench::HeldSheets sheets(path);
    // "src/data/ui/vip/VipUI" gives "VipUI". Without a slash, `npos + 1` wraps to 0 and the whole
    // path is the name. The view points into the caller's characters, which must outlive the run,
    // as the literals below do.
    const std::string_view layout = path.substr(path.rfind('/') + 1);
    const auto close = [&] {
        // A copy of the list, so that a close which changes the manager's own list cannot disturb
        // this loop.
        const std::vector<game::BaseView*> shown = sys::ModuleManager::instance->getOpenViews();
        for (game::BaseView* view : shown) {
            if (view->getUIName() == layout) view->close();
        }
    };
    open();
    // Waits for the layout to be open first, since `close` looks among the open views and does
    // nothing when none matches.
    client.runUntil([&] { return support::TestClient::isOpen(layout); });
    close();
    client.settle();
    bench::runOpenings(state, client, layout, open, close);
}

void VipWindows_OpenTheVipWindowOnAWaitingGift(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    client.enterWorld();
    client.setAttrs({{"vip_lev", 5}, {"charge", 6000}});
    client.receive(proto::U12401{.list = {{1, 1}, {2, 1}}});
    vipWindowsRunWindow(state, client, "src/data/ui/vip/VipUI", [] { game::VipCtrl::instance->openView(); });
}
BENCHMARK(VipWindows_OpenTheVipWindowOnAWaitingGift)->Unit(benchmark::kMillisecond);

void VipWindows_OpenThePrivilegeCard(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    client.enterWorld();
    client.receive(proto::U30601{1, 0});
    vipWindowsRunWindow(state, client, "src/data/ui/tequan/TequanUI", [] { game::TequanCtrl::instance->openView(); });
}
BENCHMARK(VipWindows_OpenThePrivilegeCard)->Unit(benchmark::kMillisecond);

void VipWindows_OpenAChooseOneGiftOfSevenRewards(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    client.enterWorld();
    client.receive(support::bagOf({support::itemEntry(4, 5000003)}));
    config::Gains seven;
    // Seven entries that differ only in their last value, 1 to 7, put in place before the first
    // opening.
    for (int i = 1; i <= 7; ++i) seven.push_back({support::kMaterialItem, 1, i});
    config::edit(config::ItemData).DATA3[5000003].gain = seven;
    vipWindowsRunWindow(state, client, "src/data/ui/selectGift/SelectGiftUI",
                        [] { game::SelectGiftCtrl::instance->openView(5000003); });
}
BENCHMARK(VipWindows_OpenAChooseOneGiftOfSevenRewards)->Unit(benchmark::kMillisecond);

}  // namespace
