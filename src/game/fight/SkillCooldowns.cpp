/*
 * Stores the time of the last use per skill and per group, and works out what is left whenever it
 * is asked. A skill with a positive gcd is timed by its group after begin, and by itself after
 * beginOwn or resume.
 */
#include "game/fight/SkillCooldowns.h"

#include <cmath>

#include "data/cfg/SkillData.h"

namespace game {
namespace {

constexpr double kMsPerSecond = 1000;

CoolingTime measure(const std::map<int, double>& lastUses, int key, int totalMs, double now) {
    const auto lastUse = lastUses.find(key);
    // A use 1.2 seconds ago with a total of 5000 leaves 3800; a key never used leaves 0.
    const double left = lastUse == lastUses.end() ? 0 : totalMs - (now - lastUse->second) * kMsPerSecond;
    return {.left = static_cast<int64_t>(std::ceil(std::max(0.0, left))), .total = totalMs};
}

}  // namespace

void SkillCooldowns::begin(const config::SkillRow& skill, double now) {
    if (skill.gcd <= 0) return beginOwn(skill, now);
    _byGroup[skill.gcd] = now;
}

void SkillCooldowns::beginOwn(const config::SkillRow& skill, double now) {
    _bySkill[skill.id] = now;
}

void SkillCooldowns::resume(const config::SkillRow& skill, int64_t leftMs, double now) {
    // Sets the last use back by the time passed: with a cd of 10000 and 7500 left, 2.5 seconds are
    // floored to 2, so 8000 remain.
    beginOwn(skill, now - std::floor(static_cast<double>(skill.cd - leftMs) / kMsPerSecond));
}

bool SkillCooldowns::inCooling(const config::SkillRow& skill, double now) const {
    // Once the group has been used its cooldown decides; until then the skill's own record does.
    if (_byGroup.contains(skill.gcd)) return getCoolingTime(skill, now).left > 0;
    return measure(_bySkill, skill.id, skill.cd, now).left > 0;
}

CoolingTime SkillCooldowns::getCoolingTime(const config::SkillRow& skill, double now) const {
    if (skill.gcd <= 0) return measure(_bySkill, skill.id, skill.cd, now);
    return measure(_byGroup, skill.gcd, config::SkillData.gcd.at(skill.gcd).cd, now);
}

}  // namespace game
