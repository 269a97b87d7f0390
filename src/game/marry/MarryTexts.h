// The texts of marriage, by id.
#pragma once

namespace game::MarryTexts {

inline constexpr int kDivorce = 3383;
inline constexpr int kBuyCoupleDungeon = 3530;

}  // namespace game::MarryTexts
