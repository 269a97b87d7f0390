// The texts of the shop and of its quick purchase.
#pragma once

namespace game::ShopTexts {

inline constexpr int kBoundGoldShort = 225;

}  // namespace game::ShopTexts
