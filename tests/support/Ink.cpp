#include "support/Ink.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace support {
namespace {

/// Where a picture's frame draws within a node of `size` that stretches it: its content, scaled and mirrored as shown.
engine::Rect drawnWithin(const engine::Picture& picture, engine::Size size) {
    const engine::SpriteFrame& frame = picture.getFrame();
    const float sx = size.width / frame.size.width;
    const float sy = size.height / frame.size.height;
    engine::Rect drawn{{frame.content.minX() * sx, frame.content.minY() * sy},
                       {frame.content.size.width * sx, frame.content.size.height * sy}};
    if (picture.flippedX) drawn.origin.x = size.width - drawn.maxX();
    if (picture.flippedY) drawn.origin.y = size.height - drawn.maxY();
    return drawn;
}

/// The picture that an image or a button shows, if the node is one.
const engine::Picture* pictureOf(const engine::Node& node) {
    if (const auto* image = dynamic_cast<const engine::ImageView*>(&node)) return &image->getPicture();
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) return &button->getPicture();
    return nullptr;
}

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
    } else if (const engine::Picture* picture = pictureOf(node); picture && !picture->empty()) {
        // A nine-sliced picture fills its node; a stretched one draws its frame's content, stretched.
        const engine::Size size = node.getContentSize();
        ink =
            node.getNodeToWorld().bounds(picture->nineSlice ? engine::Rect{{0, 0}, size} : drawnWithin(*picture, size));
    }
    for (const auto& child : node.getChildren()) {
        if (const std::optional<engine::Rect> inner = inkOf(*child)) ink = ink ? cover(*ink, *inner) : *inner;
    }
    return ink;
}

}  // namespace support
