// What the main screen, with every function unlocked, adds to the logic and the draw list of an idle frame: `added_ms`
// must stay below 0.3. A change of experience, which redraws only its bar, is measured as `exp_change_ms`.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "data/cfg/AttrData.h"
#include "game/main/MainCtrl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/TestClient.h"
#include "support/Unlocks.h"

namespace {

constexpr int kHudFrames = 2000;

double hudMedianMs(const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < kHudFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void Hud_IdleFrame(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    support::unlockEveryFunction();
    client.enterWorld();

    for (auto _ : state) {
        const double withHud = hudMedianMs([&] { client.tick(); });
        const int expNumber = config::AttrData.mapping.at("assets_exp").number;
        state.counters["exp_change_ms"] = hudMedianMs([expNumber] {
            const int64_t old = game::MainRoleVo::instance->assets_exp++;
            sys::fire(game::RoleInfoEvent::changeOf(&game::Attributes::assets_exp), {old + 1, old, expNumber});
        });
        game::MainCtrl::instance->closeView();
        state.counters["frame_ms"] = withHud;
        state.counters["added_ms"] = withHud - hudMedianMs([&] { client.tick(); });
    }
}
BENCHMARK(Hud_IdleFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
