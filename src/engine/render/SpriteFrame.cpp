/*
 * Converts between a texture's pixels, counted downwards, and a frame's design units, counted
 * upwards.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture.h"

namespace engine {

SpriteFrame SpriteFrame::cut(TexturePtr texture, const Rect& source) {
    if (!texture) return {};
    const Rect inside = source.intersection({{}, texture->getSize()});
    // The lower margin is what was cut off below: rows 90 to 110 of a texture 100 high give an
    // offset of 10.
    const Vec2 offset{inside.minX() - source.minX(), source.maxY() - inside.maxY()};
    return {.texture = std::move(texture), .source = inside, .size = source.size, .content = {offset, inside.size}};
}

// Divides by the content's size, so the frame must not be empty.
Rect SpriteFrame::sourceOf(const Rect& part) const {
    const float densityX = source.size.width / content.size.width;
    const float densityY = source.size.height / content.size.height;
    return {source.origin + Vec2{(part.minX() - content.minX()) * densityX, (content.maxY() - part.maxY()) * densityY},
            {part.size.width * densityX, part.size.height * densityY}};
}

}  // namespace engine
