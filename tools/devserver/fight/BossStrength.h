// How strong a boss is, measured against a role of the boss's own level as roles grow: its health lasts about
// `kHitsToFell` plain hits of such a role, and such a role outlasts about `kStrikesToFell` of its strikes, so that it
// wins alone with time to spare. A role of a lower step than the boss's is struck harder, three times as hard for each
// step it lacks, so that a role a step under its boss still loses; one of its step or above takes the strikes of the
// boss's own level, against which its own growth tells.
#pragma once

#include <cstdint>

#include "data/cfg/MonData.h"

namespace devserver::boss_strength {

/// Plain hits of a role of the boss's level that fell it.
constexpr int64_t kHitsToFell = 60;
/// Strikes of the boss that fell a role of its level.
constexpr int64_t kStrikesToFell = 90;

/// What a hit of `damage` takes off the boss's health; never less than the hit itself.
int64_t hitOn(const config::MonsterRow& boss, int64_t damage);

/// The force of the boss's strike on a role of `level`, before the role's defence; `percent` is the strike's roll.
int64_t strikeOn(const config::MonsterRow& boss, int64_t level, int64_t percent);

}  // namespace devserver::boss_strength
