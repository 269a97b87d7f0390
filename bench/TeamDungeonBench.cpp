// The team dungeon in its scene: the player and two team-mates striking the dungeon's twelve monsters, while the server
// reports the team's kills after every death and the grade as it falls, which the bar's side panel draws with its
// countdown. Logic and draw list must take at most 3 ms a frame at the median, the crowd's limit for fighting. And its
// lobby, the container's tab "MultiFuben", must open within 5 ms once its sheets are loaded.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "Openings.h"
#include "Strikes.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_210.h"
#include "engine/base/Random.h"
#include "game/common/CommonCtrl.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

using engine::Vec2;
using support::TestClient;

constexpr int kDungeon = 200;
constexpr int kMonsters = 12;
constexpr int kMates = 2;
constexpr int kTeamDungeonFrames = 2000;
constexpr int kTeamDungeonFramesASecond = 45;
constexpr bench::Blows kTeamDungeonBlows{.firstSkill = 2, .lastSkill = 7, .hp = 12'345};
/// A monster falls after so many blows, and the server then reports the team's kills.
constexpr int kBlowsToKill = 6;

Vec2 aroundTheLair() {
    return {engine::Random::instance->between(100, 500), engine::Random::instance->between(-150, 150)};
}

void TeamDungeon_LogicAndDrawList(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    const config::DungeonRow& row = *game::FuBenMainCtrl::instance->getBaseDataById(kDungeon);
    game::FuBenMainCtrl::instance->enterMultiFuben();
    client.receive(proto::U13518{.id = kDungeon, .res = 1});
    client.changeScene(row.maps, Vec2(row.enter_point.x, row.enter_point.y));
    client.settle();

    std::vector<game::LivethingObj*> monsters;
    for (int i = 0; i < kMonsters; ++i) monsters.push_back(&client.addMonster(row.mon_show.id, aroundTheLair()));
    std::vector<game::Role*> team{game::MainRole::instance.get()};
    for (int i = 0; i < kMates; ++i) team.push_back(&client.addPlayer(Vec2(-60, 40.f * (i * 2 - 1))));

    const auto now = [] { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); };
    uint8_t kills = 0;
    const auto reportFight = [&] {
        client.peer().receive(
            proto::U13510{.id = kDungeon,
                          .cell = 1,
                          .mon = {{.base_id = proto::fit(row.mon_show.id), .num = kMonsters, .kill = kills}}});
    };
    uint8_t grade = 5;
    client.peer().receive(proto::U13520{.end_ts = now() + 180, .grade = grade});
    reportFight();
    client.advance(1);

    bench::FrameTimes frames(state);
    int frame = 0;
    int64_t blows = 0;
    for (auto _ : state) {
        frames.start();
        for (game::Role* player : team) {
            game::LivethingObj& target = *monsters[static_cast<size_t>(blows % kMonsters)];
            if (!bench::strike(*player, target, kTeamDungeonBlows)) continue;
            if (++blows % kBlowsToKill == 0) {
                kills = static_cast<uint8_t>((kills + 1) % (kMonsters + 1));
                reportFight();
            }
        }
        // The grade falls now and then, each time with a new countdown.
        if (++frame % (kTeamDungeonFramesASecond * 10) == 0) {
            grade = grade == 0 ? 5 : static_cast<uint8_t>(grade - 1);
            client.peer().receive(proto::U13520{.end_ts = now() + 120, .grade = grade});
        }
        client.tick();
        frames.stop();
    }
    if (!client.takeErrors().empty() || !TestClient::isOpen("MultiFubenSceneInfo") ||
        client.textOf("MultiFubenSceneInfo/targetText_1").empty()) {
        state.SkipWithError("the run broke down");
    }
    frames.report();
    state.counters["blows"] = static_cast<double>(blows) / frames.count();
}
BENCHMARK(TeamDungeon_LogicAndDrawList)->Iterations(kTeamDungeonFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The lobby with the day's grade record and entries, on the team list, shown once so that its sheets are held.
void TeamDungeon_LobbyOpen(benchmark::State& state) {
    TestClient client;
    client.boot();
    static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4["MultiFuben"]) = {config::UnlockType::Level,
                                                                                           1};
    client.enterWorld();
    client.receive(proto::U13529{.id = kDungeon, .count = 14, .count_day = 6});
    client.receive(proto::U21000{.grade_max = 5, .grade_gain = 4});
    game::CommonCtrl::instance->openContainer("MultiFuben");
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();
    bench::runTabOpenings(state, client, "MultiFuben", "MultiFubenView");
}
BENCHMARK(TeamDungeon_LobbyOpen)->Unit(benchmark::kMillisecond);

}  // namespace
