// The order in which the automatic fight casts. The rotating skills form three groups that take turns; within a group
// the skill learned last is tried first.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace game {

class SkillRotation {
public:
    /// Ignores a skill that does not rotate, or is in already.
    void add(int skillId);
    void remove(int skillId);
    void clear() { _groups = {}; }

    /// Has `next` give this skill once; 0 for none.
    void setPreset(int skillId) { _preset = skillId; }
    /// The skill to follow `lastSkill`. When none is ready it is the basic attack, cooling or not.
    int next(int lastSkill, const std::function<bool(int)>& inCooling);

private:
    std::array<std::vector<int>, 3> _groups;
    int _preset = 0;
};

}  // namespace game
