// A frame of which only a sector shows, swept from twelve o'clock: the mask over a skill that is cooling down.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class RadialProgress : public Sprite {
public:
    using Sprite::Sprite;

    /// How much of the circle shows, 0 to 100.
    void setPercentage(float percentage) { _percentage = std::clamp(percentage, 0.f, 100.f); }
    float getPercentage() const { return _percentage; }
    /// Sweeps anticlockwise, so that a falling percentage uncovers clockwise.
    void setReverseDirection(bool reverse) { _reverse = reverse; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    float _percentage = 0;
    bool _reverse = false;
};

}  // namespace engine
