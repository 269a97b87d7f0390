// When each skill, or each group of skills that shares a cooldown, was last used. No timer runs: the times are compared
// on demand. `now` is always the client clock, in seconds.
#pragma once

#include <cstdint>
#include <map>

namespace config {
struct SkillRow;
}

namespace game {

/// In milliseconds.
struct CoolingTime {
    int64_t left = 0;
    int64_t total = 0;

    bool operator==(const CoolingTime&) const = default;
};

class SkillCooldowns {
public:
    /// Begins the cooldown of the skill's group, or else its own.
    void begin(const config::SkillRow& skill, double now);
    void beginOwn(const config::SkillRow& skill, double now);
    /// Takes over what the server says is left. Only whole seconds of the part that has passed count.
    void resume(const config::SkillRow& skill, int64_t leftMs, double now);

    bool inCooling(const config::SkillRow& skill, double now) const;
    /// For a skill of a group this is the group's cooldown only, while `inCooling` also sees one that was resumed.
    CoolingTime getCoolingTime(const config::SkillRow& skill, double now) const;

private:
    std::map<int, double> _bySkill;
    std::map<int, double> _byGroup;
};

}  // namespace game
