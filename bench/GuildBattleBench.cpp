// The guild battle in its scene: 60 players of two guilds about the boss, every one of them striking it, three of them
// carrying flags with their wings on, while the server sends the boss's health, the flags that move with their
// carriers, both scores and the first guilds once a second, which the battle's panel draws. Logic and draw list must
// take at most 3 ms a frame at the median, the crowd's limit for fighting.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "Strikes.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_209.h"
#include "support/TestClient.h"

namespace {

using engine::Vec2;
using support::TestClient;

constexpr int kBattleMap = 1200;
constexpr int kBoss = 10107;
constexpr int kGuildBattleFrames = 2000;
constexpr int kGuildBattleFramesASecond = 45;
constexpr uint32_t kGuildBattleBossHp = 50'000'000;
constexpr bench::Blows kGuildBattleBlows{.firstSkill = 2, .lastSkill = 7, .hp = 12'345};
constexpr Int64 kOwnGuild{7, 1};
constexpr Int64 kOtherGuild{7, 2};
constexpr int kCarriers = 3;

void GuildBattle_LogicAndDrawList(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    client.setAttr("guild_id", kOwnGuild);
    client.changeScene(kBattleMap);
    game::LivethingObj& boss = client.addMonster(kBoss, {0, 160});

    std::vector<Int64> ids;
    const std::vector<game::Role*> players =
        bench::crowdAbout(client, state.range(0), [&](proto::PlayerInfo& player, int64_t i) {
            player.guild_id = i % 2 == 0 ? kOwnGuild : kOtherGuild;
            // A carrier wears the wing of its flag.
            if (i < kCarriers) player.battle_status = static_cast<uint16_t>(2 << i);
            ids.push_back(player.id);
        });

    uint32_t score = 0;
    const auto report = [&](uint32_t bossHp) {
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
    report(kGuildBattleBossHp);

    bench::FrameTimes frames(state);
    bench::strikeEveryFrame(state, client, frames, players, boss, kGuildBattleBlows, kGuildBattleFramesASecond,
                            kGuildBattleBossHp, report);
    if (!client.takeErrors().empty() || !boss.isInScene() || !TestClient::isOpen("GuildBattleSceneUI") ||
        client.textOf("GuildBattleSceneUI/currentScore") != std::to_string(score)) {
        state.SkipWithError("the battle broke down");
    }
    frames.report();
}
BENCHMARK(GuildBattle_LogicAndDrawList)
    ->ArgNames({"players"})
    ->Arg(60)
    ->Iterations(kGuildBattleFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
