// The guild window's controls at which the tutorial points, by the codes of the tutorial's tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

/// The guild list's quick-join button.
inline constexpr GuideTarType GUILD_REQ_BTN{9};
/// The guild window's return button.
inline constexpr GuideTarType GUILD_RETURN_BTN{10};

}  // namespace game
