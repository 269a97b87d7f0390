// The arena fight staged on its map, fight after fight: the count, the charge, the hits with their effects and the
// pets, until a side falls; then the stage is set again. Logic and draw list must take at most 3 ms a frame at the
// median, the crowd's limit for fighting.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "game/arena/ArenaCtrl.h"
#include "game/arena/fight/ArenaFightView.h"
#include "game/scene/livething/Role.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/TestClient.h"

namespace {

using support::TestClient;

constexpr int kArenaMap = 1119;
constexpr int kArenaReplayFrames = 3000;
constexpr int kPet = 5001;

game::ArenaFightSetup fightOf(bool isWin) {
    game::ObjVo main = *game::MainRoleVo::instance;
    main.skin_pet = kPet;
    game::ObjVo rival = main;
    rival.name = "东方不败";
    rival.role_sex = 0;
    rival.resId = 102;
    rival.role_fc = main.role_fc * 2 + 1;
    return {.main = main, .rival = rival, .isWin = isWin};
}

void ArenaReplay_LogicAndDrawList(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    client.changeScene(kArenaMap);
    game::ArenaFightView& fight = game::ArenaCtrl::instance->view<game::ArenaFightView>();

    int fights = 0;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        if (!fight.isOpen() ||
            (!fight.isFighting() && fight.mainRole() && (fight.mainRole()->isDead() || fight.rivalRole()->isDead()))) {
            fight.close();
            fight.open(fightOf(fights++ % 2 == 0));
        }
        const auto start = std::chrono::steady_clock::now();
        client.tick();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000);
    }
    if (!client.takeErrors().empty() || fights < 2) state.SkipWithError("the run broke down");
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["fights"] = fights;
}
BENCHMARK(ArenaReplay_LogicAndDrawList)->Iterations(kArenaReplayFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
