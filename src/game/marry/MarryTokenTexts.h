// The texts of the marriage token's tab and of the hall's activities tab, by id.
#pragma once

namespace game::MarryTokenTexts {

inline constexpr int kNoPartnerForFlowers = 3390;
inline constexpr int kShowLove = 3511;
inline constexpr int kCoupleDungeon = 3512;
inline constexpr int kChild = 3543;
inline constexpr int kToy = 3546;

}  // namespace game::MarryTokenTexts
