// The texts of marriage, by id.
#pragma once

#include <array>

namespace game::MarryTexts {

inline constexpr int kConfession = 3359;
inline constexpr int kRefuseConfession = 3360;
inline constexpr int kAcceptConfession = 3361;
inline constexpr int kDivorce = 3383;
inline constexpr int kBuyCoupleDungeon = 3530;
inline constexpr int kRenamed = 3544;
// Read by position and not in numeric order: 3501 stands before 3434, so sorting the list would
// change which caption a position gives.
inline constexpr std::array kTabCaptions{3368, 3369, 3370, 3501, 3434};

}  // namespace game::MarryTexts
