// The cross-server feast's scene at its busiest: 100 players walking about, 40 banquet tables whose marks each ask
// the feast which tables are eaten, the tables' list and the eat allowance changing every second, and a chanted skill
// marked on the ground every second. Logic and draw list must stay within the crowd's limit for fighting: median
// ≤ 3 ms and p99 ≤ 6 ms a frame.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_317.h"
#include "engine/base/Random.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/Role.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

using engine::Vec2;
using support::TestClient;

constexpr int kFeastMap = 2600;
constexpr int kTableRow = 37510;
constexpr int kTables = 40;
constexpr int kFeastSceneFrames = 2000;

Vec2 feastSceneSomewhereInView() {
    return {engine::Random::instance->between(-600, 600), engine::Random::instance->between(-280, 280)};
}

void Feast_LogicAndDrawList(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    client.changeScene(kFeastMap, Vec2{1400, 1200});
    client.settle();
    std::vector<game::Role*> players;
    for (int i = 0; i < 100; ++i) players.push_back(&client.addPlayer(feastSceneSomewhereInView()));
    std::vector<proto::FeastTable> tables;
    for (int i = 0; i < kTables; ++i) {
        const proto::MonsterInfo table = client.monsterInfo(kTableRow, feastSceneSomewhereInView());
        client.addMonster(table);
        tables.push_back({.mon_id = table.id, .is_eat = static_cast<uint8_t>(i % 2), .x = table.x, .y = table.y});
    }
    client.peer().receive(proto::U31705{.count = 5});
    client.peer().receive(proto::U31708{.list = tables});
    client.advance(2);

    bench::FrameTimes frames(state);
    int frame = 0;
    for (auto _ : state) {
        for (const game::Role* player : players) {
            if (player->isMove()) continue;
            const Vec2 goal = Vec2{1400, 1200} + feastSceneSomewhereInView();
            const proto::Step step{static_cast<uint32_t>(goal.x), static_cast<uint32_t>(goal.y)};
            client.peer().receive(proto::U13012{player->getRid(), game::MoveType::WALK, {step}});
        }
        if (++frame % 45 == 0) {
            proto::FeastTable& changed = tables[static_cast<size_t>(frame / 45) % tables.size()];
            changed.is_eat = changed.is_eat == 0 ? 1 : 0;
            client.peer().receive(proto::U31708{.list = {changed}});
            client.peer().receive(proto::U31705{.count = static_cast<uint16_t>(frame / 45 % 5)});
            const auto endMs = static_cast<int64_t>((sys::Time::instance->getServerMS() + 2.5) * 1000);
            const Vec2 at = Vec2{1400, 1200} + feastSceneSomewhereInView();
            client.peer().receive(proto::U13051{.list = {{.skill_id = 10000,
                                                          .x = static_cast<uint32_t>(at.x),
                                                          .y = static_cast<uint32_t>(at.y),
                                                          .end_ms = endMs}}});
        }
        frames.start();
        client.tick();
        frames.stop();
    }
    if (!client.takeErrors().empty()) state.SkipWithError("the scene broke down");
    frames.report();
}
BENCHMARK(Feast_LogicAndDrawList)->Iterations(kFeastSceneFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
