// The friend window with 200 friends, and the shop on each of its tabs, must each open within 5 ms once their sheets
// are loaded. Looking up the price rows of a quick purchase must take at most 1 µs.
#include <benchmark/benchmark.h>

#include "data/cfg/ShopData.h"
#include "data/proto/proto_121.h"
#include "data/proto/proto_151.h"
#include "game/base/BaseView.h"
#include "game/friend/FriendCtrl.h"
#include "game/shop/ShopCtrl.h"
#include "support/TestClient.h"
#include "sys/ModuleManager.h"

namespace {

using support::TestClient;

constexpr uint32_t kFriends = 200;
constexpr uint32_t kPrice = 10;

void closeEveryWindow(TestClient& client) {
    const std::vector<game::BaseView*> open = sys::ModuleManager::instance->getOpenViews();
    for (game::BaseView* view : open) view->close();
    client.tick();
}

/// Opens a window, in one frame, and closes it again; the first opening, which loads the sheets, is not measured.
template <class Open>
void measureOpening(benchmark::State& state, TestClient& client, std::string_view layout, Open open) {
    open();
    client.settle();
    closeEveryWindow(client);
    for (auto _ : state) {
        open();
        client.tick();
        state.PauseTiming();
        if (!TestClient::isOpen(layout)) return state.SkipWithError("the window did not open in one frame");
        closeEveryWindow(client);
        state.ResumeTiming();
    }
}

void Friends_OpenWindowWith200(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    proto::U15101 lists;
    for (uint32_t n = 1; n <= kFriends; ++n) {
        lists.friend_.push_back({.rid = {TestClient::kServerId << 6, 100 + n},
                                 .name = "青丘弟子",
                                 .lev = static_cast<uint16_t>(n % 90 + 1),
                                 .logout = n % 3,
                                 .intimacy = n});
    }
    client.receive(lists);
    measureOpening(state, client, "FriendBgUI", [] { game::FriendCtrl::instance->openView(); });
}
BENCHMARK(Friends_OpenWindowWith200)->Unit(benchmark::kMillisecond);

/// Every shop of the table with all its goods, at a price that the role can pay.
void fillShops(TestClient& client) {
    client.boot();
    client.enterWorld({{"assets_gold", 1'000'000}, {"assets_gold_bind", 1'000'000}});
    for (const auto& [type, goods] : config::ShopData.DATA1) {
        proto::U12101 list{.type = proto::fit(type)};
        for (const auto& [baseId, row] : goods) list.list.push_back({.base_id = proto::fit(baseId), .price = kPrice});
        client.receive(list);
    }
}

/// The argument is a shop type: those that the game server fills.
void Shop_OpenOnTab(benchmark::State& state) {
    TestClient client;
    fillShops(client);
    const int type = static_cast<int>(state.range(0));
    if (!game::ShopCtrl::instance->getStroageData(type)) return state.SkipWithError("no such shop");
    measureOpening(state, client, "ShopUI", [type] { game::ShopCtrl::instance->openView(type); });
}
BENCHMARK(Shop_OpenOnTab)->ArgsProduct({{1, 2, 3, 4, 5, 6, 8, 9}})->Unit(benchmark::kMillisecond);

/// An item that only the bound-gold shop sells, which is looked up last.
void QuickPurchase_FindPriceRows(benchmark::State& state) {
    TestClient client;
    fillShops(client);
    const auto& lists = game::ShopCtrl::instance->getStroageData();
    const auto bound = lists.find(game::ShopType::kBoundGold);
    if (bound == lists.end() || bound->second.empty()) return state.SkipWithError("no bound-gold shop");
    const int itemId = static_cast<int>(bound->second.back().base_id);
    for (auto _ : state) benchmark::DoNotOptimize(game::findQuickRows(lists, itemId));
}
BENCHMARK(QuickPurchase_FindPriceRows);

}  // namespace
