// A boss fight in its scene: 100 players around the boss, every one of them striking it, while the server sends the
// boss's health, the damage ranking and the player's own place once a second, which the boss scene's HUD hands to its
// ranking panel. Logic and draw list must take at most 3 ms a frame at the median, the crowd's limit for fighting.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Frames.h"
#include "Strikes.h"
#include "data/cfg/LevBossData.h"
#include "data/proto/proto_130.h"
#include "engine/base/Random.h"
#include "game/boss/BossMainCtrl.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/TestClient.h"

namespace {

using engine::Vec2;
using support::TestClient;

constexpr int kRankBossMap = 1104;
constexpr int kBossId = 1;
constexpr int kBossFightFrames = 2000;
constexpr int kBossFightFramesASecond = 45;
constexpr size_t kRankingShown = 10;
constexpr uint32_t kBossFightBossHp = 50'000'000;
constexpr bench::Blows kBossFightBlows{.firstSkill = 2, .lastSkill = 7, .hp = 12'345};

Vec2 bossFightAroundTheBoss() {
    return {engine::Random::instance->between(-400, 400), engine::Random::instance->between(-220, 220)};
}

/// The damage that each player has done, as the server ranks it.
struct Tally {
    std::vector<proto::BossHurt> players;
    uint32_t own = 0;
    uint32_t bossHp = kBossFightBossHp;

    void hit(size_t player) {
        players[player].hurt += kBossFightBlows.hp;
        bossHp = bossHp > kBossFightBlows.hp ? bossHp - kBossFightBlows.hp
                                             : kBossFightBossHp;  // a boss that falls is up again at once
    }

    /// What the server sends each second: the health, the first places and the player's own.
    void report(TestClient& client, Int64 bossRid) {
        client.peer().receive(
            proto::U13046{.boss_id = kBossId, .mon_id = bossRid, .hp = bossHp, .hp_max = kBossFightBossHp});
        std::vector<proto::BossHurt> ranked = players;
        std::ranges::partial_sort(ranked, ranked.begin() + kRankingShown, std::ranges::greater{},
                                  &proto::BossHurt::hurt);
        ranked.resize(kRankingShown);
        client.peer().receive(proto::U13047{.f_id = kBossId, .list = std::move(ranked)});
        const auto place = std::ranges::count_if(players, [this](const proto::BossHurt& p) { return p.hurt > own; });
        client.peer().receive(proto::U13048{.rank = proto::fit(std::min<int64_t>(place + 1, UINT8_MAX)), .hurt = own});
    }
};

void BossFight_LogicAndDrawList(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    client.changeScene(kRankBossMap);
    const config::LevBossRow& row = config::LevBossData.DATA1.at(kBossId);
    game::LivethingObj& boss = client.addMonster(row.mon_id, {0, 160});
    const Int64 bossRid = boss.getRid();

    Tally tally;
    std::vector<game::Role*> players;
    for (int64_t i = 0; i < state.range(0); ++i) {
        proto::PlayerInfo player = client.playerInfo(bossFightAroundTheBoss());
        player.sex = i % 2 == 0;
        player.skin_wing = 4001;
        player.skin_weapon = 3001;
        players.push_back(&client.addPlayer(player));
        tally.players.push_back({.id = player.id, .name = player.name, .hurt = 0});
    }
    game::ConcealCtrl::instance->conceal(game::ConcealType::OTHER_ROLE_EFF, false);
    tally.report(client, bossRid);
    client.advance(2);

    bench::FrameTimes frames(state);
    int frame = 0;
    int64_t blows = 0;
    for (auto _ : state) {
        frames.start();
        for (size_t i = 0; i < players.size(); ++i) {
            if (!bench::strike(*players[i], boss, kBossFightBlows)) continue;
            tally.hit(i);
            ++blows;
        }
        if (bench::strike(*game::MainRole::instance, boss, kBossFightBlows)) tally.own += kBossFightBlows.hp;
        if (++frame % kBossFightFramesASecond == 0) tally.report(client, bossRid);
        client.tick();
        frames.stop();
    }
    // The ranking panel shows the last ranking's first place.
    const auto top = std::ranges::max_element(tally.players, {}, &proto::BossHurt::hurt);
    if (!client.takeErrors().empty() || !boss.isInScene() || !game::BossMainCtrl::instance->getBossType() ||
        client.textOf("RankBossSceneInfoUI/name1") != top->name)
        state.SkipWithError("the fight broke down");
    frames.report();
    // The blows begun in an average frame, which shows that the players do fight.
    state.counters["blows"] = static_cast<double>(blows) / frames.count();
}
BENCHMARK(BossFight_LogicAndDrawList)
    ->ArgNames({"players"})
    ->Arg(100)
    ->Iterations(kBossFightFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
