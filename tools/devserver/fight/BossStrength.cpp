/*
 * Scales fights with measured bosses to what a role of the boss's level would have, as
 * `RoleFeature::grownAt` gives it. Both functions only compute numbers and change no state.
 */
#include "devserver/fight/BossStrength.h"

#include <algorithm>

#include "data/cfg/RoleLevData.h"
#include "devserver/world/RoleFeature.h"

namespace devserver::boss_strength {
namespace {

constexpr int64_t kHarderEachStep = 3;
/// However many steps below its boss a role is.
constexpr int kMostStepsLacking = 6;

}  // namespace

int64_t hitOn(const config::MonsterRow& boss, int64_t damage) {
    const int64_t hitAtItsLevel = RoleFeature::grownAt("dmg", boss.lev);
    if (damage <= 0 || hitAtItsLevel <= 0 || boss.hp_max <= 0) return std::max<int64_t>(damage, 0);
    // With 120000 health and a level hit of 500, the scale is 120000 / 30000 = 4, so a hit of 500
    // takes 2000.
    const double scale = static_cast<double>(boss.hp_max) / static_cast<double>(kHitsToFell * hitAtItsLevel);
    return std::max(damage, static_cast<int64_t>(static_cast<double>(damage) * scale));
}

int64_t strikeOn(const config::MonsterRow& boss, int64_t level, int64_t percent) {
    const int64_t atItsLevel =
        RoleFeature::grownAt("hp_max", boss.lev) / kStrikesToFell + RoleFeature::grownAt("defence", boss.lev);
    const int lacking =
        std::clamp(config::RoleLevData.stepOf(boss.lev) - config::RoleLevData.stepOf(level), 0, kMostStepsLacking);
    int64_t force = atItsLevel * percent / 100;
    // Two steps lacking make the force nine times as great; six, the cap, 729 times.
    for (int step = 0; step < lacking; ++step) force *= kHarderEachStep;
    return force;
}

}  // namespace devserver::boss_strength
