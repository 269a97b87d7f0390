// Answers whether a figure stands in the area that a skill strikes. All points are map pixels.
#pragma once

#include "data/map/GridPos.h"
#include "game/base/BaseCtrl.h"

namespace game {

class SelectRangeCtrl final : public BaseCtrl<SelectRangeCtrl> {
public:
    /// An area that starts at `center` and reaches `length` pixels towards `direction`; along +x when the two are
    /// equal.
    struct Reach {
        engine::Vec2 center;
        engine::Vec2 direction;
        float length = 0;
    };

    /// `extra` is the size of the figure in `cell`, in pixels. False for a skill without a row or without a shape.
    static bool inRange(int64_t skillId, config::GridPos center, config::GridPos direction, config::GridPos cell,
                        float extra);

    /// The edge is inside.
    static bool isInCircular(const Reach& reach, engine::Vec2 point);
    // These two also take whatever is within one cell's side of the centre, behind it too.
    /// `degrees` is the whole opening. The arc is outside, the two sides are inside.
    static bool isInSector(const Reach& reach, float degrees, engine::Vec2 point);
    static bool isInRectangular(const Reach& reach, float width, engine::Vec2 point);
};

}  // namespace game
