// How the notice layer shows a banner.
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace game {

struct CenterEffect {
    engine::Vec2 offset;  ///< From the usual place. Later effects of the other kind stay there too.
    std::string_view sound;
};

struct ScreenEffect {
    int effectId = 30052;
    double fadeSeconds = 0;  ///< With 0, the banner goes when the animation ends.
    std::string_view sound;
};

}  // namespace game
