// Fights for the benchmarks of crowded scenes: fighters that strike a target whenever they are free, and a crowd of
// dressed players about a monster that strikes it frame after frame while the server reports once a second.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "data/proto/proto_130.h"
#include "engine/base/Random.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/Role.h"
#include "support/TestClient.h"

namespace bench {

/// The skills that fighters strike with, and what a blow takes.
struct Blows {
    int firstSkill = 2;
    int lastSkill = 7;
    uint32_t hp = 12'345;
};

/// `striker` strikes `target` with one of the skills, unless it is striking already; true when it struck.
inline bool strike(game::Role& striker, game::LivethingObj& target, const Blows& blows) {
    if (striker.isAttack()) return false;
    const int skillId = engine::Random::instance->between(blows.firstSkill, blows.lastSkill);
    striker.doAttack({.skillId = skillId, .target = target});
    target.doInjured({.skillId = skillId, .attacker = striker, .hitHp = blows.hp});
    return true;
}

/// `count` players in wings and weapons anywhere in view about the middle, each dressed further by `dress` (its index
/// given), with the other roles' effects shown, as a crowded scene has them.
inline std::vector<game::Role*> crowdAbout(support::TestClient& client, int64_t count,
                                           const std::function<void(proto::PlayerInfo&, int64_t)>& dress) {
    std::vector<game::Role*> players;
    for (int64_t i = 0; i < count; ++i) {
        proto::PlayerInfo player = client.playerInfo(
            {engine::Random::instance->between(-400, 400), engine::Random::instance->between(-220, 220)});
        player.sex = i % 2 == 0;
        player.skin_wing = 4001;
        player.skin_weapon = 3001;
        dress(player, i);
        players.push_back(&client.addPlayer(player));
    }
    game::ConcealCtrl::instance->conceal(game::ConcealType::OTHER_ROLE_EFF, false);
    client.advance(2);
    return players;
}

/// The benchmark's frames: each player strikes `target` whenever it is free, and `everySecond` runs once in
/// `framesASecond` frames with the health left of `fullHp`, which comes back to full when the blows have taken it.
/// Gives the blows struck, and sets the counter "blows" (a frame's).
inline int64_t strikeEveryFrame(benchmark::State& state, support::TestClient& client, FrameTimes& frames,
                                const std::vector<game::Role*>& players, game::LivethingObj& target, const Blows& blows,
                                int framesASecond, uint32_t fullHp,
                                const std::function<void(uint32_t hp)>& everySecond) {
    uint32_t hp = fullHp;
    int frame = 0;
    int64_t struck = 0;
    for (auto _ : state) {
        frames.start();
        for (game::Role* player : players) {
            if (!strike(*player, target, blows)) continue;
            hp = hp > blows.hp ? hp - blows.hp : fullHp;
            ++struck;
        }
        if (++frame % framesASecond == 0) everySecond(hp);
        client.tick();
        frames.stop();
    }
    state.counters["blows"] = static_cast<double>(struck) / frames.count();
    return struck;
}

}  // namespace bench
