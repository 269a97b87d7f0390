// The skills that the client itself knows by number.
#pragma once

namespace game::SkillId {

inline constexpr int BASIC = 2;  ///< What the rotation falls back on.
/// The two dashes, which open a fight with a far enemy.
inline constexpr int SWEEP = 3;
inline constexpr int CHARGE = 5;

/// The skills that the aerobat casts.
inline constexpr int FIRST_TALENT = 9001;
inline constexpr int LAST_TALENT = 9005;

constexpr bool isTalentSkill(int skillId) {
    return skillId >= FIRST_TALENT && skillId <= LAST_TALENT;
}

}  // namespace game::SkillId
