// The advancement screen. Opening it on any line, once its sheets are loaded, must take at most 5 ms with the line's
// state and first blessing drawn.
#include <benchmark/benchmark.h>

#include "data/proto/proto_110.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorView.h"
#include "support/TestClient.h"

namespace {

using game::ExteriorCtrl;
using support::TestClient;

constexpr int kAdvancementStep = 5;

proto::U11001 stateOf(int line) {
    return {.type = proto::fit(line),
            .step = kAdvancementStep,
            .skin_id = proto::fit(ExteriorCtrl::getSkin(line, kAdvancementStep))};
}

void openLine(TestClient& client, int line) {
    ExteriorCtrl::instance->openView(line);
    client.tick();
    client.receive(stateOf(line));
    client.receive(proto::U11021{.type = proto::fit(line), .lucky = 40});
    client.tick();
}

void Advancement_OpenLine(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    const int line = static_cast<int>(state.range(0));
    client.receive(stateOf(line));
    openLine(client, line);  // loads the sheets, which the screen's cache then keeps
    client.settle();
    ExteriorCtrl::instance->view<game::ExteriorView>().close();
    client.tick();
    for (auto _ : state) {
        openLine(client, line);
        if (!ExteriorCtrl::instance->shown<game::ExteriorView>()) return state.SkipWithError("the screen did not open");
        ExteriorCtrl::instance->view<game::ExteriorView>().close();
        client.tick();
    }
}
BENCHMARK(Advancement_OpenLine)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

}  // namespace
