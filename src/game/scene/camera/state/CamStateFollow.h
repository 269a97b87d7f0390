// Keeps the camera on a figure, without easing.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace game {

class Obj;

class CamStateFollow {
public:
    explicit CamStateFollow(Obj& obj);

    void loop(engine::Vec2& point) const;

    /// The camera point that shows the figure where a followed one stands.
    static engine::Vec2 pointFor(const Obj& obj);

private:
    engine::Handle<Obj> _followObj;
};

}  // namespace game
