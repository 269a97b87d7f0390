// The texts of the VIP window and of its progress line.
#pragma once

namespace game::VipTexts {

inline constexpr int kLevelCaption = 551;
inline constexpr int kTopLevel = 553;
inline constexpr int kLevelTooLow = 555;

}  // namespace game::VipTexts
