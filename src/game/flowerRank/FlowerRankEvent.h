// What the flower ranking hears and tells.
#pragma once

#include "sys/Event.h"

namespace game::FlowerRank {

/// A board has been replaced.
inline constexpr sys::Event<> UPDATE_VIEW;
/// The player's own count has been set.
inline constexpr sys::Event<> UPDATE_FLOWEWR_NUM;
/// The activity has closed while the window was open: no more flowers are sent from it.
inline constexpr sys::Event<> DISABLED_BTN;

}  // namespace game::FlowerRank
