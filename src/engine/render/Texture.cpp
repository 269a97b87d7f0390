/*
 * Checks and premultiplies pixels, then queues them in `_pending` without touching the device.
 */
#include "engine/render/Texture.h"

#include "engine/base/Error.h"
#include "engine/render/DeviceTexture.h"

namespace engine {

Texture::Texture(Image image) : _width(image.width), _height(image.height) {
    update(0, 0, std::move(image));
}

void Texture::update(int x, int y, Image image) {
    // Comes before the size check, so an image with a size but no pixels can make a blank texture.
    if (image.pixels.empty()) return;
    if (x < 0 || y < 0 || x + image.width > _width || y + image.height > _height ||
        std::ssize(image.pixels) != static_cast<ptrdiff_t>(image.width) * image.height) {
        fail("{} x {} pixels do not fit a {} x {} texture at ({}, {})", image.width, image.height, _width, _height, x,
             y);
    }
    for (Color& pixel : image.pixels) pixel = premultiplied(pixel);
    // Later updates go behind earlier ones, so the order of overlapping updates is kept.
    _pending.push_back({x, y, std::move(image)});
}

size_t Texture::getPixelsOnDevice() const {
    return _onDevice ? _onDevice->getPixelCount() : 0;
}

}  // namespace engine
