// The guild war on its map: 60 players of three guilds about the totem, every one of them striking it, while the
// server sends the totem's health and holder, the guilds' bases, the player's standing, a kill streak and the bases'
// places once a second, which the war's panel draws (the streak's picture emptying as it goes). Logic and draw list
// must take at most 3 ms a frame at the median, the crowd's limit for fighting.

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "Strikes.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_212.h"
#include "support/TestClient.h"

namespace {

using support::TestClient;

constexpr int kWarMap = 1250;
constexpr int kTotem = 35800;
constexpr int kGuildWarFrames = 2000;
constexpr int kGuildWarFramesASecond = 45;
constexpr uint32_t kTotemHp = 50'000'000;
constexpr bench::Blows kGuildWarBlows{.firstSkill = 2, .lastSkill = 7, .hp = 12'345};
constexpr Int64 kGuilds[] = {{7, 1}, {7, 2}, {7, 3}};

void GuildWar_LogicAndDrawList(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    client.setAttr("guild_id", kGuilds[0]);
    client.changeScene(kWarMap);
    game::LivethingObj& totem = client.addMonster(kTotem, {0, 160});
    const std::vector<game::Role*> players = bench::crowdAbout(
        client, state.range(0), [](proto::PlayerInfo& player, int64_t i) { player.guild_id = kGuilds[i % 3]; });

    uint32_t score = 0;
    uint32_t second = 0;
    const auto report = [&](uint32_t totemHp) {
        ++second;
        client.peer().receive(proto::U21203{.base_id = kTotem, .name = "复活图腾", .hp = totemHp, .hp_max = kTotemHp});
        client.peer().receive(proto::U21204{kGuilds[second % 3], "青丘宗"});
        proto::U21205 guilds;
        for (uint32_t guild = 0; guild < 3; ++guild) {
            guilds.list.push_back({.gid = kGuilds[guild],
                                   .name = "青丘宗",
                                   .tower = static_cast<uint8_t>(guild),
                                   .total_hp = (second * (guild + 7)) % 1000});
        }
        client.peer().receive(guilds);
        score += 15;
        client.peer().receive(proto::U21206{score, score / 2});
        client.peer().receive(proto::U21207{second % 6});
        client.peer().receive(proto::U21208{1, {{2, 3300, 1140}, {3, 2020, 420}, {4, 2020, 1220}}});
    };
    report(kTotemHp);

    bench::FrameTimes frames(state);
    bench::strikeEveryFrame(state, client, frames, players, totem, kGuildWarBlows, kGuildWarFramesASecond, kTotemHp,
                            report);
    if (!client.takeErrors().empty() || !totem.isInScene() || !TestClient::isOpen("GuildWarSceneUI") ||
        client.textOf("GuildWarSceneUI/score_txt") != std::to_string(score)) {
        state.SkipWithError("the war broke down");
    }
    frames.report();
}
BENCHMARK(GuildWar_LogicAndDrawList)
    ->ArgNames({"players"})
    ->Arg(60)
    ->Iterations(kGuildWarFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
