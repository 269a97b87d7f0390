// What makes the search for an enemy go for the bosses first on a kind of map where it would not, such as a war's
// automatic battle that has chosen to. The feature registers it from its source file:
//
//     const BossFirstRegistration kGuildWarBossFirst(&warHangGoesForBosses);
//
// A registration counts for as long as it lives.
#pragma once

#include "sys/Registry.h"

namespace game {

struct BossFirstWish {
    /// Whether the bosses come first now.
    bool (*wanted)();
};
using BossFirstRegistration = sys::Registration<BossFirstWish>;

namespace BossFirst {

/// Whether a registration wants the bosses first now.
bool wanted();

}  // namespace BossFirst
}  // namespace game
