// The beauty rebirth tab and the beauty preview. With the line's state, four milestones and every lucky task held, the
// rebirth window must open on the tab within 5 ms once its sheets are loaded, and so must the preview.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/proto/proto_207.h"
#include "game/common/CommonCtrl.h"
#include "game/rebirth/BeautyRebirthPreviewView.h"
#include "game/rebirth/RebirthCtrl.h"
#include "support/TestClient.h"
#include "support/Unlocks.h"

namespace {

void beautyRebirthPrepare(support::TestClient& client) {
    client.boot();
    support::unlockEveryTabOf("fun_open_rebirth");
    client.enterWorld({{"assets_jiyuan", 5000}});
    client.receive(proto::U20701{.step = 1, .step_lev = 6, .value = 650, .list = {{300, 2}, {600, 1}, {1000, 0}}});
    proto::U20707 lucky;
    for (uint8_t id = 1; id <= 13; ++id) lucky.list.push_back({id, static_cast<uint8_t>(id % 3), 3});
    client.receive(lucky);
}

/// Opening the window on the tab until the page shows with its beauty, milestones, hearts, attributes and cost, and
/// closing it again; the strip waits for the answer to the progress that each opening asks for, which is not timed.
void BeautyRebirth_OpenTab(benchmark::State& state) {
    support::TestClient client;
    beautyRebirthPrepare(client);
    game::CommonCtrl::instance->openContainer("RebirthBeauty");
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();

    bench::runTabOpenings(state, client, "RebirthBeauty", "BeautyRebirthUI");
}
BENCHMARK(BeautyRebirth_OpenTab)->Unit(benchmark::kMillisecond);

/// Opening the preview of the tenth beauty until it shows, and closing it.
void BeautyRebirth_OpenPreview(benchmark::State& state) {
    support::TestClient client;
    beautyRebirthPrepare(client);
    game::BeautyRebirthPreviewView* open = nullptr;
    bench::runOpenings(
        state, client, "PreviewPanel",
        [&] {
            open = &game::RebirthCtrl::instance->addView<game::BeautyRebirthPreviewView>();
            open->open(9);
        },
        [&] { open->close(); });
}
BENCHMARK(BeautyRebirth_OpenPreview)->Unit(benchmark::kMillisecond);

}  // namespace
