/*
 * Turns layout values into lengths, anchors and placements, and sets nodes out in a grid. Parsing
 * yields a share of the parent plus an offset, which is resolved once the parent's size is known.
 * Measuring and arranging both go through cellsOf, so they agree on the columns and rows. reflow
 * repeats the two for a built widget: it measures first, because arranging reads the content size
 * that this may have changed.
 */
#include "util/layout/Placement.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"

namespace util {
namespace {

using engine::Json;
using engine::Size;
using engine::Vec2;

struct Cells {
    std::vector<float> widths;
    std::vector<float> heights;
    Size total;
};

Cells cellsOf(const Flow& flow, std::span<engine::Node* const> nodes) {
    // An empty flow returns early, since the column count would be 0 and is a divisor below.
    if (nodes.empty()) return {};
    const size_t columns = std::min(flow.columns, nodes.size());
    // Rows are rounded up: 5 nodes in 2 columns give (5 + 1) / 2 = 3.
    Cells cells{std::vector<float>(columns), std::vector<float>((nodes.size() + columns - 1) / columns)};
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Size size = nodes[i]->getBoundingBox().size;
        cells.widths[i % columns] = std::max(cells.widths[i % columns], size.width);
        cells.heights[i / columns] = std::max(cells.heights[i / columns], size.height);
    }
    // The gaps are the starting value of the sum: widths 10, 10 and 10 with gap 5 give 10 + 30 =
    // 40.
    const auto span = [](const std::vector<float>& lengths, float gap) {
        return std::accumulate(lengths.begin(), lengths.end(), gap * static_cast<float>(lengths.size() - 1));
    };
    cells.total = {span(cells.widths, flow.gap.x), span(cells.heights, flow.gap.y)};
    return cells;
}

}  // namespace

Length Length::parse(const Json& value) {
    if (value.isNumber()) return {0, value.asFloat()};
    const std::vector<std::string_view> parts = engine::split(value.asString(), "%");
    std::string_view rest = parts.back();
    if (rest.starts_with('+')) rest.remove_prefix(1);
    const auto percent = engine::parseNumber<float>(parts.front());
    const auto offset = rest.empty() ? 0 : engine::parseNumber<float>(rest);
    // A string needs exactly one "%": "100%-40" gives share 1 and offset -40, while "120" in
    // quotes fails.
    if (parts.size() != 2 || !percent || !offset) engine::fail("{} is no length", value.dump());
    return {*percent / 100, *offset};
}

LengthPair LengthPair::parse(const Json& value) {
    if (value == "fill") return {{.share = 1}, {.share = 1}};
    if (value == "screen") return {{.offset = engine::kDesignSize.width}, {.offset = engine::kDesignSize.height}};
    return {Length::parse(value.at(0)), Length::parse(value.at(1))};
}

Vec2 parseAnchor(const Json& value) {
    if (value.isArray()) return {value.at(0).asFloat(), value.at(1).asFloat()};
    Vec2 anchor = engine::kAnchorCenter;
    for (const std::string_view side : engine::split(value.asString(), "-")) {
        if (side == "left" || side == "right") {
            anchor.x = side == "right" ? 1 : 0;
        } else if (side == "bottom" || side == "top") {
            anchor.y = side == "top" ? 1 : 0;
        } else if (side != "center") {
            engine::fail("{} is no place", value.dump());
        }
    }
    return anchor;
}

Placement Placement::parse(const Json& value) {
    // Two entries are a position and leave the anchor unset, so an offset from a named place takes
    // three.
    if (value.isArray() && value.asArray().size() == 2) return {LengthPair::parse(value)};
    const Vec2 anchor = parseAnchor(value.isArray() ? value.at(0) : value);
    const Vec2 offset = value.isArray() ? Vec2(value.at(1).asFloat(), value.at(2).asFloat()) : Vec2{};
    return {{{anchor.x, offset.x}, {anchor.y, offset.y}}, anchor};
}

Size Flow::measure(std::span<engine::Node* const> nodes) const {
    return cellsOf(*this, nodes).total;
}

void Flow::arrange(std::span<engine::Node* const> nodes, Size container) const {
    const Cells cells = cellsOf(*this, nodes);
    const Vec2 bottomLeft = container.at(align) - cells.total.at(align);
    // Starts one gap above the block's top, because each row, the first included, steps down by a
    // gap and its own height.
    Vec2 corner{bottomLeft.x, bottomLeft.y + cells.total.height + gap.y};
    for (size_t i = 0; i < nodes.size(); ++i) {
        const size_t column = i % cells.widths.size();
        const Size cell{cells.widths[column], cells.heights[i / cells.widths.size()]};
        if (column == 0) corner = {bottomLeft.x, corner.y - gap.y - cell.height};

        const engine::Rect box = nodes[i]->getBoundingBox();
        // Moves the node by the distance from its box to its place in the cell, so its anchor and
        // scale need no separate handling.
        nodes[i]->setPosition(nodes[i]->getPosition() + corner + cell.at(align) - box.origin - box.size.at(align));
        corner.x += cell.width + gap.x;
    }
}

void reflow(engine::Node& widget) {
    const auto* flowed = widget.findAttachment<FlowedChildren>();
    if (!flowed) return;
    // A child taken away since the widget was built no longer flows.
    std::vector<engine::Node*> nodes;
    const auto& children = widget.getChildren();
    for (engine::Node* node : flowed->nodes) {
        // Compares addresses only, so a pointer to a child that is gone is not followed.
        const bool present = std::ranges::any_of(children, [&](const auto& child) { return &*child == node; });
        if (present) nodes.push_back(node);
    }
    if (!flowed->keepsSize) {
        // Growing about the widget's anchor keeps it where the layout put it.
        widget.setContentSize(flowed->flow.measure(nodes));
    }
    flowed->flow.arrange(nodes, widget.getContentSize());
}

void placeAfter(engine::Node& next, const engine::Node& before, float gap) {
    // With the left edge 20 before the position, left is -20; a right edge at 100 and gap 5 then
    // give position 125.
    const float left = next.getBoundingBox().minX() - next.getPosition().x;
    next.setPositionX(before.getBoundingBox().maxX() + gap - left);
}

}  // namespace util
