// The texts of the task gift page, by id.
#pragma once

namespace game::TaskGiftTexts {

/// Posted by the go-to of kind 15, which has no place to lead to.
inline constexpr int kGoto15 = 3634;
/// Posted by the go-to of kind 16.
inline constexpr int kGoto16 = 3635;

}  // namespace game::TaskGiftTexts
