// The lobbies' controls at which the tutorial points, by the code of the tutorial's tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

/// The experience dungeon's challenge button.
inline constexpr GuideTarType DUG_JINYAN_BTM{14};
/// The challenge button of the first card of the tower's lobby.
inline constexpr GuideTarType PATAFUBRN_FIRST_BTN{19};
/// The beauty-2 dungeon's challenge button.
inline constexpr GuideTarType BEAUTY_FUBEN_BTN{29};

}  // namespace game
