/*
 * Chooses the skill to follow the last one by moving to the next of three groups and taking its
 * first skill that is not cooling. The groups hold just the skills that add has let in, while
 * groupOf also places skills that are never added.
 */
#include "game/fight/SkillRotation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/fight/SkillId.h"

namespace game {
namespace {

std::optional<size_t> groupOf(int skillId) {
    constexpr std::pair<int, size_t> kGroups[] = {{2, 0}, {6, 0}, {3, 1}, {5, 1}, {4, 2}, {7, 2}, {8, 2}};
    constexpr size_t kTalentGroup = 2;
    if (SkillId::isTalentSkill(skillId)) return kTalentGroup;
    for (const auto& [id, group] : kGroups) {
        if (id == skillId) return group;
    }
    return std::nullopt;
}

}  // namespace

void SkillRotation::add(int skillId) {
    // The charge and the talents have a group only so that the rotation knows where to go on after them.
    const auto group = groupOf(skillId);
    if (!group || skillId == SkillId::CHARGE || SkillId::isTalentSkill(skillId)) return;
    std::vector<int>& skills = _groups[*group];
    // A skill already present keeps its place, so a new level does not move it to the front.
    if (std::ranges::find(skills, skillId) == skills.end()) skills.insert(skills.begin(), skillId);
}

void SkillRotation::remove(int skillId) {
    if (const auto group = groupOf(skillId)) std::erase(_groups[*group], skillId);
}

int SkillRotation::next(int lastSkill, const std::function<bool(int)>& inCooling) {
    const auto group = groupOf(lastSkill);
    if (!group) return SkillId::BASIC;
    // The preset is handed out without a cooldown test and cleared in the same step. A last skill
    // outside the groups returns earlier and leaves it waiting.
    if (_preset != 0) return std::exchange(_preset, 0);

    // After skill 3 of group 1 comes group 2; after skill 8 of group 2 the remainder leads back to
    // group 0.
    const std::vector<int>& skills = _groups[(*group + 1) % _groups.size()];
    const auto ready = std::ranges::find_if_not(skills, inCooling);
    return ready == skills.end() ? SkillId::BASIC : *ready;
}

}  // namespace game
