#include "engine/scene/RadialProgress.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

/// Where the sweep passes the corners of the frame, and where it ends.
constexpr std::array kCornerDegrees{45.f, 135.f, 225.f, 315.f, 360.f};

/// The point on the edge of the unit square at `degrees` clockwise from its top.
Vec2 onEdge(float degrees) {
    const Vec2 direction{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    return kAnchorCenter + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void RadialProgress::draw(DrawList& list, const DrawState& state) {
    const SpriteFrame& frame = getSpriteFrame();
    if (frame.empty()) return;

    const Size texture = frame.texture->getSize();
    const auto vertexAt = [&](Vec2 fraction) {
        const Vec2 point = frame.content.origin + frame.content.size.at(fraction);
        const Vec2 pixel = frame.sourceOf({point}).origin;
        return Vertex{.position = getContentSize().at({point.x / frame.size.width, point.y / frame.size.height}),
                      .uv = {pixel.x / texture.width, pixel.y / texture.height}};
    };

    const float sweep = _percentage / 100 * 360;
    const float turn = _reverse ? -1 : 1;
    const Paint paint{state.color, getPicture().blend, getPicture().grey};
    float from = 0;
    for (float corner : kCornerDegrees) {
        const float to = std::min(corner, sweep);
        if (to <= from) break;
        const std::array slice{vertexAt(kAnchorCenter), vertexAt(onEdge(from * turn)), vertexAt(onEdge(to * turn))};
        list.triangles(frame.texture.get(), slice, state.transform, paint);
        from = to;
    }
}

}  // namespace engine
