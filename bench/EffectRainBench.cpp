// The effect rain over the scene. A frame of a shower of the shipped kind must cost at most 0.5 ms: the rain's step,
// its spawns, and the fall and sway of up to 138 particles on the barrage layer. The frame without a shower is timed
// beside it; the difference is the shower's.
#include <chrono>

#include <benchmark/benchmark.h>

#include "data/proto/proto_308.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEffectControl.h"
#include "support/TestClient.h"
#include "sys/LayerManager.h"

namespace {

using game::OperateActivityCtrl;
using support::TestClient;

constexpr uint32_t kShower = 4000304;
constexpr size_t kNearlyAll = 130;

size_t particles() {
    return sys::LayerManager::instance->getBarrageLayer().getChildrenCount();
}

/// One frame at a time through whole showers, each started once the last one's particles have all fallen.
void EffectRain_Frame(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    game::OperateActivityEffectControl& rain = OperateActivityCtrl::instance->effects();
    size_t live = 0;
    size_t most = 0;
    // The frames with nearly the whole shower out, apart.
    double fullSeconds = 0;
    int fullFrames = 0;
    for (auto _ : state) {
        if (!rain.isPlaying() && particles() == 0) rain.playEff(kShower);
        const auto start = std::chrono::steady_clock::now();
        client.tick();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        live += particles();
        most = std::max(most, particles());
        if (particles() >= kNearlyAll) fullSeconds += seconds, ++fullFrames;
    }
    state.counters["particles"] = static_cast<double>(live) / static_cast<double>(state.iterations());
    state.counters["most"] = static_cast<double>(most);
    state.counters["fullFrameUs"] = fullFrames == 0 ? 0 : fullSeconds / fullFrames * 1e6;
}
BENCHMARK(EffectRain_Frame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

void EffectRain_NoShowerFrame(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        client.tick();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(EffectRain_NoShowerFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
