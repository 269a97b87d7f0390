// The board game's walk. A frame in which the piece walks the board (its moves, its state machine and the board's own
// step) must cost at most 0.1 ms more than a frame with the board open and still; both are timed, and the difference
// is the walk's.
#include <chrono>

#include <benchmark/benchmark.h>

#include "data/proto/proto_165.h"
#include "game/monopoly/MonopolyCtrl.h"
#include "game/monopoly/MonopolyView.h"
#include "support/TestClient.h"

namespace {

using support::TestClient;

/// The board open at the start cell of the first route.
void openBoard(TestClient& client) {
    client.boot();
    client.enterWorld();
    game::MonopolyCtrl::instance->showView();
    client.receive(proto::U16501{.pos = 0, .route = 1});
    client.settle();
}

game::MonopolyView* board() {
    return game::MonopolyCtrl::instance->shown<game::MonopolyView>();
}

double timedTick(TestClient& client) {
    const auto start = std::chrono::steady_clock::now();
    client.tick();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Six cells a throw from the start, the board put back at the start between throws.
void Monopoly_WalkFrame(benchmark::State& state) {
    TestClient client;
    openBoard(client);
    int walkingFrames = 0;
    for (auto _ : state) {
        if (!board()->isRolling()) {
            client.receive(proto::U16501{.pos = 0, .route = 1});
            client.receive(proto::U16505{.roll = 6, .pos = 6, .rewards = {{.rew_id = 1}}});
        }
        state.SetIterationTime(timedTick(client));
        if (board()->isRolling()) ++walkingFrames;
    }
    state.counters["walking"] = static_cast<double>(walkingFrames) / static_cast<double>(state.iterations());
}
BENCHMARK(Monopoly_WalkFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5000);

void Monopoly_StillFrame(benchmark::State& state) {
    TestClient client;
    openBoard(client);
    for (auto _ : state) state.SetIterationTime(timedTick(client));
}
BENCHMARK(Monopoly_StillFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace
