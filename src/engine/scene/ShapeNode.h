// Plain lines and shapes, filled, outlined or both, in the node's own space.
#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// What is left transparent is not drawn.
struct ShapeStyle {
    Color fill = kTransparent;
    Color outline = kTransparent;
    float outlineWidth = 1;
};

class ShapeNode : public Node {
public:
    void drawLine(Vec2 from, Vec2 to, Color color, float width = 1);
    void drawRect(const Rect& rect, const ShapeStyle& style);
    void drawCircle(Vec2 center, float radius, const ShapeStyle& style);
    /// The polygon must be convex.
    void drawPolygon(std::span<const Vec2> corners, const ShapeStyle& style);
    void clear() { _triangles.clear(); }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    void addFan(std::span<const Vec2> corners, Color color);

    std::vector<Vertex> _triangles;
};

}  // namespace engine
