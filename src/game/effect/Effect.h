// One playing row of the effect table. It is removed when its owner lets go of it.
#pragma once

#include "engine/scene/Node.h"

namespace game {

class Effect : public engine::Object {
public:
    /// Plays the effect at the origin of `node`.
    void playEff(int effId, engine::Node& node, int scalePercent);
};

}  // namespace game
