// The texts of the palace lord page, by id.
#pragma once

namespace game::XianGongTexts {

/// Who may claim each kind of line: the first guild's chief, its members, players of other guilds who took part.
inline constexpr int kChief = 3618;
inline constexpr int kMembers = 3619;
inline constexpr int kOthers = 3620;

}  // namespace game::XianGongTexts
