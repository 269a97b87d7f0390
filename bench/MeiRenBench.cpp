// The beauties. The beauty who walks beside the role may add at most 0.05 ms to a frame of the world (the median of
// "with" less that of "without"), and the beauty window must open within 5 ms once its sheets are loaded.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "Openings.h"
#include "data/proto/proto_207.h"
#include "game/meiren/MeiRenCtrl.h"
#include "game/scene/livething/MainRole.h"
#include "support/Items.h"
#include "support/TestClient.h"

namespace {

using support::TestClient;

constexpr int kMeiRenFrames = 3000;
constexpr engine::Vec2 kStroll{300, 160};

proto::U20721 ownedBeauties() {
    return {.list = {{.id = 1, .step = 2, .lev = 4, .star = 3}, {.id = 2, .step = 1, .lev = 10}, {.id = 6, .step = 1}}};
}

/// The role walks to and fro, so that the beauty walks after it and turns.
void stroll(bool& outward) {
    game::MainRole& role = *game::MainRole::instance;
    if (role.isMove()) return;
    outward = !outward;
    role.doMove({.target = TestClient::kStartPos + (outward ? kStroll : engine::Vec2{})});
}

void Companion_WorldFrame(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    if (state.range(0) != 0) client.receive(ownedBeauties());
    client.advance(3);
    const bool shown =
        game::MainRole::instance->companion && game::MainRole::instance->companion->getLayer().isVisible();
    if (shown != (state.range(0) != 0)) state.SkipWithError("the beauty is not as asked");

    bool outward = false;
    bench::FrameTimes frames(state);
    for (auto _ : state) {
        stroll(outward);
        frames.start();
        client.tick();
        frames.stop();
    }
    if (!client.takeErrors().empty()) state.SkipWithError("the scene broke down");
    frames.report();
}
BENCHMARK(Companion_WorldFrame)
    ->ArgNames({"beauty"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kMeiRenFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Opening the window on a beauty that can break through, with the ten cells, her skeleton and the red dots, and
/// closing it again.
void MeiRen_OpenWindow(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    client.receive(ownedBeauties());
    client.receive(support::bagOf({support::itemEntry(1, 4010101, 3), support::itemEntry(2, 4010203, 1)}));
    game::MeiRenCtrl::instance->openView(2);
    client.settle();
    game::MeiRenCtrl::instance->openView(2);
    client.settle();

    bench::runOpenings(
        state, client, "MeiRenUI", [] { game::MeiRenCtrl::instance->openView(2); },
        [&] { client.closeOpenedWindows(); });
}
BENCHMARK(MeiRen_OpenWindow)->Unit(benchmark::kMillisecond);

}  // namespace
