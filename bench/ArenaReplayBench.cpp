// The arena fight staged on its map, fight after fight: the count, the charge, the hits with their effects and the
// pets, until a side falls; then the stage is set again. Logic and draw list must take at most 3 ms a frame at the
// median, the crowd's limit for fighting.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "Frames.h"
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
    bench::FrameTimes frames(state);
    for (auto _ : state) {
        if (!fight.isOpen() ||
            (!fight.isFighting() && fight.mainRole() && (fight.mainRole()->isDead() || fight.rivalRole()->isDead()))) {
            fight.close();
            fight.open(fightOf(fights++ % 2 == 0));
        }
        frames.start();
        client.tick();
        frames.stop();
    }
    if (!client.takeErrors().empty() || fights < 2) state.SkipWithError("the run broke down");
    frames.report();
    state.counters["fights"] = fights;
}
BENCHMARK(ArenaReplay_LogicAndDrawList)->Iterations(kArenaReplayFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
