// The marriage token's tab, the flower screens and the activities tab. Each must open within 5 ms once its sheets are
// loaded: the token tab with its state, keepsake and three fed slots; the flower screen with its cards and a full
// history; the received list with 30 gifts. The petal rain's frame must stay within 0.5 ms with its petals falling.
#include <chrono>

#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/MarryData.h"
#include "data/proto/proto_150.h"
#include "data/proto/proto_309.h"
#include "game/marry/FlowerControl.h"
#include "game/marry/FlowerReceiveView.h"
#include "game/marry/FlowerView.h"
#include "game/marry/MarryCtrl.h"
#include "support/Items.h"
#include "support/TestClient.h"
#include "sys/LayerManager.h"

namespace {

using game::MarryCtrl;

// Measures how long the marriage windows take to open and what a frame costs while petals fall.
// Each benchmark boots a client and has enterMarried put it in the same married state. The window
// benchmarks then hold their layouts' sheets and pass an open and a close action to the shared
// opening loop. The rain benchmark has no window to open and times single ticks itself.
constexpr Int64 kMarryExtrasPartner{support::TestClient::kServerId << 6, 21};
constexpr int kFeed = 4000306;
constexpr int kRose = 4000301;
constexpr uint32_t kRainingRoses = 4000304;

// World entry comes first, then the messages that build on it, and the settle lets their effects
// finish before a benchmark opens anything. The task id is read from the config, so it follows the
// data.
void enterMarried(support::TestClient& client) {
    client.boot();
    client.enterWorld({{"marry_type", 2}, {"role_lev", 250}});
    client.receive(
        proto::U15004{.task = {{.id = static_cast<uint32_t>(config::MarryData.keyvalue.guide_value.value)}}});
    client.receive(support::bagOf({support::itemEntry(1, kFeed, 30), support::itemEntry(2, kRose, 5)}));
    client.receive(proto::U30921{.step = 2, .exp = 120, .intimacy = 900});
    client.settle();
}

// Holds the sheets of both the hall and the tab's page, since opening a tab shows the two
// together. Both holders are locals and last until the opening loop has returned.
void runHallOpenings(benchmark::State& state, support::TestClient& client, int tab, std::string_view layout) {
    const bench::HeldSheets hall("src/data/ui/marry/MarryHallUI");
    const bench::HeldSheets page(layout);
    // One opening and closing ahead of the loop keeps first-time work out of the measured
    // openings.
    MarryCtrl::instance->openView(tab);
    client.settle();
    MarryCtrl::instance->closeView();
    client.settle();
    // The loop is given the layout's bare name, the part after the last slash:
    // "src/data/ui/marry/MarryTokensUI" becomes "MarryTokensUI".
    bench::runOpenings(
        state, client, std::string(layout.substr(layout.rfind('/') + 1)), [tab] { MarryCtrl::instance->openView(tab); },
        [] { MarryCtrl::instance->closeView(); });
}

void Marry_OpenTokensTab(benchmark::State& state) {
    support::TestClient client;
    enterMarried(client);
    runHallOpenings(state, client, 4, "src/data/ui/marry/MarryTokensUI");
}
BENCHMARK(Marry_OpenTokensTab)->Unit(benchmark::kMillisecond);

void Marry_OpenActivitiesTab(benchmark::State& state) {
    support::TestClient client;
    enterMarried(client);
    runHallOpenings(state, client, 5, "src/data/ui/marry/MarryActivityUI");
}
BENCHMARK(Marry_OpenActivitiesTab)->Unit(benchmark::kMillisecond);

void Marry_OpenFlowerView(benchmark::State& state) {
    support::TestClient client;
    enterMarried(client);
    const bench::HeldSheets sheets("src/data/ui/marry/FlowerUI");
    proto::U30951 charm{.charm = 5200};
    // The 50 entries alternate between types 1 and 2, so both kinds of history row are present.
    for (int i = 0; i < 50; ++i)
        charm.his.push_back({.type = static_cast<uint8_t>(1 + i % 2), .name = "白", .id = kRose});
    client.receive(charm);
    bench::runOpenings(
        state, client, "FlowerUI",
        [&] {
            MarryCtrl::instance->openFlowerView(kMarryExtrasPartner);
            // Received again within each opening, after the window is asked for, so handling the
            // full history is part of what the opening does.
            client.receive(charm);
        },
        [] { MarryCtrl::instance->view<game::FlowerView>().close(); });
}
BENCHMARK(Marry_OpenFlowerView)->Unit(benchmark::kMillisecond);

void Marry_OpenReceivedFlowers(benchmark::State& state) {
    support::TestClient client;
    enterMarried(client);
    const bench::HeldSheets sheets("src/data/ui/marry/FlowerReceiveUI");
    bench::runOpenings(
        state, client, "FlowerReceiveUI",
        [&] {
            // Each opening receives 30 more gifts before the window is asked for. Their flower ids
            // alternate between 4000301 and 4000302.
            for (int i = 0; i < 30; ++i) {
                client.receive(proto::U30953{.rid = kMarryExtrasPartner,
                                             .name = "白",
                                             .flower = static_cast<uint32_t>(kRose + i % 2),
                                             .num = 1});
            }
            MarryCtrl::instance->openFlowerReceiveView();
        },
        [] { MarryCtrl::instance->view<game::FlowerReceiveView>().close(); });
}
BENCHMARK(Marry_OpenReceivedFlowers)->Unit(benchmark::kMillisecond);

/// One frame at a time through whole rains of the finest kind, each started once the last one's petals have fallen.
void Marry_FlowerRainFrame(benchmark::State& state) {
    support::TestClient client;
    enterMarried(client);
    game::FlowerControl rain;
    // Counts every child of the barrage layer, so anything else placed there would raise the
    // figure and hold back the next rain.
    const auto petals = [] { return sys::LayerManager::instance->getBarrageLayer().getChildrenCount(); };
    size_t most = 0;
    for (auto _ : state) {
        // A rain that has stopped playing can still have petals on the layer, so both conditions
        // are needed to keep rains from overlapping. Starting one happens before the clock is read
        // and is not timed.
        if (!rain.isPlaying() && petals() == 0) rain.play(static_cast<int>(kRainingRoses));
        const auto start = std::chrono::steady_clock::now();
        client.tick();
        // Manual time is given in seconds, hence a duration without a milli ratio, whatever unit
        // the report uses.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Counted after the clock has stopped. The peak is reported so that a reader can tell the
        // frames were timed with petals on the layer.
        most = std::max(most, petals());
    }
    state.counters["most"] = static_cast<double>(most);
}
// The fixed count keeps the number of sampled frames independent of how fast each one runs.
BENCHMARK(Marry_FlowerRainFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace
