// The texts of the turntable's window, by id.
#pragma once

namespace game::TurnTableTexts {

/// (time, name, slot, count, item) A line of the turns' record.
inline constexpr int kRecordLine = 3672;
inline constexpr int kRules = 3680;

}  // namespace game::TurnTableTexts
