// A ladder fight on its map: the player and the opponent striking each other with the HUD open, its count running and
// both HP bars following every blow, and the server's end time moved now and then. Logic and draw list must take at
// most 3 ms a frame at the median, the crowd's limit for fighting.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "Strikes.h"
#include "data/proto/proto_325.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/Role.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

using support::TestClient;

constexpr int kLadderMap = 1120;
constexpr int kLadderFightFrames = 2000;
constexpr int kLadderFightFramesASecond = 45;
constexpr bench::Blows kLadderFightBlows{.firstSkill = 2, .lastSkill = 7, .hp = 1'234};

void LadderFight_LogicAndDrawList(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 900}});
    client.receive(proto::U32501{.jifen = 900, .zone = 1});
    client.changeScene(kLadderMap);
    client.settle();
    game::Role& rival = client.addPlayer({300, 0});
    game::Role& self = *game::MainRole::instance;
    const auto now = [] { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); };
    client.receive(proto::U32504{.end_time = now() + 62});
    client.receive(proto::U32505{.rid = rival.getRid(),
                                 .name = "s2.对手",
                                 .sex = 1,
                                 .jifen = 1200,
                                 .show_arg = {{.key = 2, .value = 10'000'000}, {.key = 45, .value = 99'999}},
                                 .buff = {{.id = 1, .lev = 1}}});
    client.advance(3);

    bench::FrameTimes frames(state);
    int frame = 0;
    int64_t blows = 0;
    for (auto _ : state) {
        frames.start();
        for (auto [striker, target] : {std::pair{&self, &rival}, std::pair{&rival, &self}}) {
            if (bench::strike(*striker, *target, kLadderFightBlows)) ++blows;
        }
        // The fight's end is told again every 20 s, as a server that corrects the clock.
        if (++frame % (kLadderFightFramesASecond * 20) == 0)
            client.peer().receive(proto::U32504{.end_time = now() + 55});
        client.tick();
        frames.stop();
    }
    if (!client.takeErrors().empty() || !TestClient::isOpen("LadderSceneUI") ||
        client.textOf("LadderSceneUI/rightName") != "s2.对手") {
        state.SkipWithError("the run broke down");
    }
    frames.report();
    state.counters["blows"] = static_cast<double>(blows) / frames.count();
}
BENCHMARK(LadderFight_LogicAndDrawList)->Iterations(kLadderFightFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
