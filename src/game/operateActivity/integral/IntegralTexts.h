// The texts of the points event's page, by id.
#pragma once

namespace game::IntegralTexts {

/// A task: its points, the completions so far and the count asked, "200积分（0/5次）".
inline constexpr int kTaskLine = 3814;

}  // namespace game::IntegralTexts
