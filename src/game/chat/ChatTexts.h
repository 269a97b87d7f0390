// The texts of the chat's links, by id; the window's are in ChatWindowTexts.h.
#pragma once

namespace game::ChatTexts {

inline constexpr int kPlaceOutOfReach = 43;  ///< A place link that cannot be walked to from here.

}  // namespace game::ChatTexts
