// The escort on the road: the own role walks towards the end NPC with the painting floating beside it, its second
// title over it and the escort panel counting down, against the same walk without an escort. The escort may add at
// most 0.1 ms a frame at the median.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "data/cfg/EscortData.h"
#include "data/proto/proto_169.h"
#include "game/convoy/ConvoyRules.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

constexpr int kEscortFrames = 2000;
constexpr int kColor = 5;

void Escort_WalkFrame(benchmark::State& state) {
    const bool escorting = state.range(0) != 0;
    support::TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 120}});
    const config::EscortRoad& road = config::escortRoad();
    const engine::Vec2 end = *game::convoy::findNpcPos(road.end_scene, road.end_npc);
    if (escorting) {
        client.setAttr("escort_status", kColor);
        client.peer().receive(proto::U16902{
            .escort_color = kColor, .timeout = static_cast<uint32_t>(sys::Time::instance->getServerTime() + 3600)});
    }
    client.advance(1);

    bench::FrameTimes frames(state);
    size_t walking = 0;
    for (auto _ : state) {
        // The walk starts again whenever it has reached a door or was cut short, so that every frame walks.
        if (!game::OperateCtl::instance->isFindingWay()) {
            game::OperateCtl::instance->doFindWayToScenePos(road.end_scene, end, {.useFlyShoes = false});
        }
        frames.start();
        client.tick();
        frames.stop();
        walking += game::MainRole::instance && game::MainRole::instance->isMove();
    }
    if (!client.takeErrors().empty()) state.SkipWithError("the client reported errors");
    frames.report();
    // That the role walked, and that the painting floated beside it, so that the frames measure what they claim.
    state.counters["walking"] = static_cast<double>(walking) / frames.count();
    state.counters["painting"] = game::MainRole::instance && game::MainRole::instance->beauty ? 1 : 0;
}
BENCHMARK(Escort_WalkFrame)
    ->ArgNames({"escorting"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kEscortFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
