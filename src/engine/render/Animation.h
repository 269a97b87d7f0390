// A run of frames, each with its own time. The action `Animate` plays it on a sprite.
#pragma once

#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

struct Animation {
    struct Step {
        SpriteFrame frame;  ///< An empty frame shows nothing for its time.
        float seconds = 0;
    };

    std::vector<Step> steps;

    float getDuration() const {
        float total = 0;
        for (const Step& step : steps) total += step.seconds;
        return total;
    }
};

}  // namespace engine
