// The speech bubble over a figure. It fades in while it rises; its owner takes it away after `kLifeFrames`.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace game {

class Bubble final : public engine::Node {
public:
    static constexpr int kLifeFrames = 135;

    /// It is centred on its parent's origin, and starts with its bottom edge at `y`.
    Bubble(std::string_view text, float y);
};

}  // namespace game
