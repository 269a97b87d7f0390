// The first-charge windows. With their tiers known, each must open within 5 ms once its sheets are loaded.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/proto/proto_308.h"
#include "game/openActivity/FirstChargeView.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

/// Both events listed, and records in which one tier of each can be claimed.
void firstChargePrepare(support::TestClient& client) {
    client.boot();
    client.enterWorld();
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    client.receive(
        proto::U30802{.type = proto::P30801::kOpening,
                      .list = {{.id = 1000, .end_time = now + 86400}, {.id = 1100, .end_time = now + 3725}}});
    client.receive(
        proto::U30804{.id = 1000, .now = 1, .list = {{.value = 1000, .day = 1}}, .his = {{.lib = 10000001}}});
    client.receive(proto::U30804{.id = 1100, .now = 1, .list = {{.value = 100, .day = 1}}});
}

template <class View>
void firstChargeRunWindow(benchmark::State& state, void (game::OpenActivityCtrl::*open)()) {
    support::TestClient client;
    firstChargePrepare(client);
    game::OpenActivityCtrl& ctrl = *game::OpenActivityCtrl::instance;
    // The first opening loads the sheets.
    (ctrl.*open)();
    client.settle();
    ctrl.view<View>().close();
    client.settle();
    bench::runOpenings(
        state, client, "FirstChargeUI", [&] { (ctrl.*open)(); }, [&] { ctrl.view<View>().close(); });
}

/// Opening until the window shows tier 2 with its skeleton, its plate with steps and its rewards, and closing it
/// again; the frames that the held sheets take to reach the window are counted in.
void FirstCharge_OpenTheOpeningWindow(benchmark::State& state) {
    firstChargeRunWindow<game::OpenFirstChargeView>(state, &game::OpenActivityCtrl::openOpenFirstView);
}
BENCHMARK(FirstCharge_OpenTheOpeningWindow)->Unit(benchmark::kMillisecond);

/// The same for the daily window, with its countdown.
void FirstCharge_OpenTheDailyWindow(benchmark::State& state) {
    firstChargeRunWindow<game::EveryFirstChargeView>(state, &game::OpenActivityCtrl::openEveryFirstView);
}
BENCHMARK(FirstCharge_OpenTheDailyWindow)->Unit(benchmark::kMillisecond);

}  // namespace
