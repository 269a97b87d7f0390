// The guild battle in its scene: 60 players of two guilds about the boss, every one of them striking it, three of them
// carrying flags with their wings on, while the server sends the boss's health, the flags that move with their
// carriers, both scores and the first guilds once a second, which the battle's panel draws. Logic and draw list must
// take at most 3 ms a frame at the median, the crowd's limit for fighting.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_209.h"
#include "engine/base/Random.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/TestClient.h"

namespace {

using engine::Vec2;
using support::TestClient;

constexpr int kBattleMap = 1200;
constexpr int kBoss = 10107;
constexpr int kGuildBattleFirstSkill = 2;
constexpr int kGuildBattleLastSkill = 7;
constexpr int kGuildBattleFrames = 2000;
constexpr int kGuildBattleFramesASecond = 45;
constexpr uint32_t kGuildBattleBossHp = 50'000'000;
constexpr uint32_t kGuildBattleBlow = 12'345;
constexpr Int64 kOwnGuild{7, 1};
constexpr Int64 kOtherGuild{7, 2};
constexpr int kCarriers = 3;

Vec2 guildBattleAroundTheBoss() {
    return {engine::Random::instance->between(-400, 400), engine::Random::instance->between(-220, 220)};
}

void GuildBattle_LogicAndDrawList(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    client.setAttr("guild_id", kOwnGuild);
    client.changeScene(kBattleMap);
    game::LivethingObj& boss = client.addMonster(kBoss, {0, 160});

    std::vector<game::Role*> players;
    std::vector<Int64> ids;
    for (int64_t i = 0; i < state.range(0); ++i) {
        proto::PlayerInfo player = client.playerInfo(guildBattleAroundTheBoss());
        player.sex = i % 2 == 0;
        player.skin_wing = 4001;
        player.skin_weapon = 3001;
        player.guild_id = i % 2 == 0 ? kOwnGuild : kOtherGuild;
        // A carrier wears the wing of its flag.
        if (i < kCarriers) player.battle_status = static_cast<uint16_t>(2 << i);
        players.push_back(&client.addPlayer(player));
        ids.push_back(player.id);
    }
    game::ConcealCtrl::instance->conceal(game::ConcealType::OTHER_ROLE_EFF, false);
    client.advance(2);

    uint32_t bossHp = kGuildBattleBossHp;
    uint32_t score = 0;
    const auto report = [&] {
        client.peer().receive(
            proto::U20905{.base_id = kBoss, .name = "守旗妖将", .hp = bossHp, .hp_max = kGuildBattleBossHp});
        proto::U20916 flags;
        for (int flag = 0; flag < kCarriers; ++flag) {
            const Vec2 at = players[static_cast<size_t>(flag)]->getPixelPos();
            flags.list.push_back({.flag = static_cast<uint8_t>(flag + 2),
                                  .rid = ids[static_cast<size_t>(flag)],
                                  .gid = flag % 2 == 0 ? kOwnGuild : kOtherGuild,
                                  .x = static_cast<uint32_t>(std::max(at.x, 0.f)),
                                  .y = static_cast<uint32_t>(std::max(at.y, 0.f))});
        }
        client.peer().receive(flags);
        score += 10;
        client.peer().receive(proto::U20909{score});
        client.peer().receive(proto::U20910{score * 3});
        client.peer().receive(proto::U20914{"青丘宗", score * 3});
        client.peer().receive(proto::U20915{"青丘宗", score * 3});
    };
    report();

    bench::FrameTimes frames(state);
    int frame = 0;
    int64_t blows = 0;
    for (auto _ : state) {
        frames.start();
        for (game::Role* player : players) {
            if (player->isAttack()) continue;
            const int skillId = engine::Random::instance->between(kGuildBattleFirstSkill, kGuildBattleLastSkill);
            player->doAttack({.skillId = skillId, .target = boss});
            boss.doInjured({.skillId = skillId, .attacker = *player, .hitHp = kGuildBattleBlow});
            bossHp = bossHp > kGuildBattleBlow ? bossHp - kGuildBattleBlow : kGuildBattleBossHp;
            ++blows;
        }
        if (++frame % kGuildBattleFramesASecond == 0) report();
        client.tick();
        frames.stop();
    }
    if (!client.takeErrors().empty() || !boss.isInScene() || !TestClient::isOpen("GuildBattleSceneUI") ||
        client.textOf("GuildBattleSceneUI/currentScore") != std::to_string(score)) {
        state.SkipWithError("the battle broke down");
    }
    frames.report();
    state.counters["blows"] = static_cast<double>(blows) / frames.count();
}
BENCHMARK(GuildBattle_LogicAndDrawList)
    ->ArgNames({"players"})
    ->Arg(60)
    ->Iterations(kGuildBattleFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
