// Sizes and places that are given relative to the parent, and rows, columns and grids of children.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Json;
}

namespace util {

/// 120, "50%" or "100%-40".
struct Length {
    float share = 0;
    float offset = 0;

    static Length parse(const engine::Json& value);
    float of(float whole) const { return whole * share + offset; }
};

struct LengthPair {
    Length x;
    Length y;

    /// [x, y]; or, for a size, "fill" or "screen".
    static LengthPair parse(const engine::Json& value);
    engine::Vec2 pointIn(engine::Size whole) const { return {x.of(whole.width), y.of(whole.height)}; }
    engine::Size sizeIn(engine::Size whole) const { return {x.of(whole.width), y.of(whole.height)}; }
};

/// [0.5, 1], or a name such as "center", "top" or "bottom-left".
engine::Vec2 parseAnchor(const engine::Json& value);

/// The "at" of a widget.
struct Placement {
    LengthPair position;
    std::optional<engine::Vec2> anchor;  ///< A named place puts the same point of the widget there.

    /// [x, y], "top" or ["top", dx, dy].
    static Placement parse(const engine::Json& value);
};

/// Sets nodes out from left to right and then downwards, in cells as wide as their column's widest and as high as their
/// row's highest. A row is a flow of any number of columns, and a column is a flow of one.
struct Flow {
    size_t columns = 1;
    engine::Vec2 gap;
    engine::Vec2 align = engine::kAnchorCenter;  ///< Of each node in its cell, and of them all in the container.

    /// Gives the size that the nodes take together.
    engine::Size measure(std::span<engine::Node* const> nodes) const;
    void arrange(std::span<engine::Node* const> nodes, engine::Size container) const;
};

/// What a widget of a layout keeps of its flow, so that its children can be set out again once their sizes change.
struct FlowedChildren {
    Flow flow;
    std::vector<engine::Node*> nodes;
    bool keepsSize = false;  ///< A widget given a size keeps it; one without grows and shrinks with its children.
};

/// Sets out again the flowing children of a layout's widget, as after one of their texts changed. A widget that
/// flows nothing is left as it is.
void reflow(engine::Node& widget);

/// Moves `next` along its row so that its left edge stands `gap` after the right edge of `before`, a sibling, as a
/// text that follows another of changing length.
void placeAfter(engine::Node& next, const engine::Node& before, float gap = 0);

}  // namespace util
