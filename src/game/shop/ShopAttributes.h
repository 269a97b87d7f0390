// The currencies that only the shops spend.
#pragma once

#include "game/scene/livething/vo/AttributeKey.h"

namespace game {

// Keys under which the shop code reads these currencies from the main role and listens for their
// changes.
inline constexpr AttributeKey assets_lilian{"assets_lilian"};
inline constexpr AttributeKey assets_fame{"assets_fame"};
inline constexpr AttributeKey assets_honor{"assets_honor"};
inline constexpr AttributeKey assets_score_ys{"assets_score_ys"};
inline constexpr AttributeKey assets_score_xb{"assets_score_xb"};
inline constexpr AttributeKey assets_love{"assets_love"};

}  // namespace game
