// The texts of the members tab and the applicants window, by id.
#pragma once

#include <array>

namespace game::GuildMemberTexts {

inline constexpr int kOnline = 1157;
/// The posts 1 to 6 as the member list names them.
inline constexpr std::array kPostNames{1159, 1160, 1161, 1233, 1163, 1232};
inline constexpr int kLeaveAsk = 1164;
inline constexpr int kExpelAsk = 2460;
inline constexpr int kStepAsideAsk = 2468;

}  // namespace game::GuildMemberTexts
