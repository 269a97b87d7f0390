#include "support/Ink.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace support {
namespace {

engine::Rect cover(const engine::Rect& one, const engine::Rect& other) {
    const engine::Vec2 low{std::min(one.minX(), other.minX()), std::min(one.minY(), other.minY())};
    const engine::Vec2 high{std::max(one.maxX(), other.maxX()), std::max(one.maxY(), other.maxY())};
    return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

engine::Rect screenRectOf(const engine::Node& node) {
    const engine::Node* parent = node.getParent();
    return parent ? parent->getNodeToWorld().bounds(node.getBoundingBox()) : node.getBoundingBox();
}

std::optional<engine::Rect> inkOf(const engine::Node& node) {
    if (!node.isVisible()) return std::nullopt;
    std::optional<engine::Rect> ink;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        const engine::SpriteFrame& frame = sprite->getSpriteFrame();
        if (!frame.content.size.empty()) ink = sprite->getNodeToWorld().bounds(frame.content);
    }
    for (const auto& child : node.getChildren()) {
        if (const std::optional<engine::Rect> inner = inkOf(*child)) ink = ink ? cover(*ink, *inner) : *inner;
    }
    return ink;
}

}  // namespace support
