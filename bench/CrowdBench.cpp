// A crowd in view: players who ride about with mounts and wings, and as many monsters. With 100 of each, logic and draw
// list must take at most 2 ms a frame at the median and 5 ms at the 99th percentile, and twice the figures at most 2.3
// times as much. With 50 of the players fighting, the limits are 3 ms and 6 ms.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "data/proto/proto_130.h"
#include "engine/base/Random.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/TestClient.h"

namespace {

using engine::Vec2;
using support::TestClient;

constexpr int kMonsterRow = 10101;
constexpr int kCrowdFirstSkill = 2;
constexpr int kCrowdLastSkill = 7;
constexpr int kCrowdFrames = 2000;

Vec2 crowdSomewhereInView() {
    return {engine::Random::instance->between(-600, 600), engine::Random::instance->between(-280, 280)};
}

std::vector<game::Role*> gatherCrowd(TestClient& client, int64_t count) {
    std::vector<game::Role*> players;
    for (int64_t i = 0; i < count; ++i) {
        proto::PlayerInfo player = client.playerInfo(crowdSomewhereInView());
        player.sex = i % 2 == 0;
        player.status_steed = game::SteedStatus::MOUNT;
        player.skin_steed = 2001;
        player.skin_wing = 4001;
        player.skin_weapon = 3001;
        players.push_back(&client.addPlayer(player));
        client.addMonster(kMonsterRow, crowdSomewhereInView());
    }
    return players;
}

void crowdKeepWalking(TestClient& client, std::span<game::Role* const> players) {
    for (const game::Role* player : players) {
        if (player->isMove()) continue;
        const Vec2 goal = TestClient::kStartPos + crowdSomewhereInView();
        const proto::Step step{static_cast<uint32_t>(goal.x), static_cast<uint32_t>(goal.y)};
        client.peer().receive(proto::U13012{player->getRid(), game::MoveType::WALK, {step}});
    }
}

/// Each blow counts as the player's own, the only kind that shows its spark and its number.
void keepFighting(std::span<game::Role* const> fighters) {
    const auto& monsters = game::LivethingCtl::instance->getMonsterList();
    for (size_t i = 0; game::Role * fighter : fighters) {
        game::LivethingObj& monster = *monsters.at(i++);
        if (fighter->isAttack()) continue;
        const int skillId = engine::Random::instance->between(kCrowdFirstSkill, kCrowdLastSkill);
        fighter->doAttack({.skillId = skillId, .target = monster});
        monster.doInjured({.skillId = skillId,
                           .attacker = *game::MainRole::instance,
                           .needMove = true,
                           .tarPos = TestClient::kStartPos + crowdSomewhereInView(),
                           .hitHp = 12'345});
    }
}

void Crowd_LogicAndDrawList(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    const auto players = gatherCrowd(client, state.range(0));
    const auto fighters = std::span(players).first(static_cast<size_t>(state.range(1)));
    const auto walkers = std::span(players).subspan(fighters.size());
    game::ConcealCtrl::instance->conceal(game::ConcealType::OTHER_ROLE_EFF, false);
    crowdKeepWalking(client, walkers);
    client.advance(2);

    bench::FrameTimes frames(state);
    size_t numbersShown = 0;
    for (auto _ : state) {
        crowdKeepWalking(client, walkers);
        frames.start();
        keepFighting(fighters);
        client.tick();
        frames.stop();
        numbersShown += game::SceneCtl::instance->getBloodLayer().getChildrenCount();
    }
    if (!client.takeErrors().empty() || !players.front()->isInScene()) state.SkipWithError("the scene broke down");
    frames.report();
    // The damage numbers in flight in an average frame, which shows that the fighting ones are drawn at all.
    state.counters["numbers"] = static_cast<double>(numbersShown) / frames.count();
}
BENCHMARK(Crowd_LogicAndDrawList)
    ->ArgNames({"players", "fighting"})
    ->Args({100, 0})
    ->Args({200, 0})
    ->Args({100, 50})
    ->Iterations(kCrowdFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
