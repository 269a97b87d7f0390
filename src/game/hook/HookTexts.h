// The texts of hanging, by id.
#pragma once

namespace game::HookTexts {

inline constexpr int kNoHang = 1259;

}  // namespace game::HookTexts
