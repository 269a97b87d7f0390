// The texts of the treasure hunt, by id.
#pragma once

namespace game::XunBaoTexts {

/// (gold, draws) The question before a draw that costs gold; the draw events ask it too.
inline constexpr int kConfirmGoldDraw = 3822;

}  // namespace game::XunBaoTexts
