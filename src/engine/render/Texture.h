// A picture that can be drawn. It needs no display: its pixels wait here until the renderer first draws it.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class DeviceTexture;

/// The colour scaled by its own alpha. Everything is blended in this form, so that filtered edges have no dark fringe.
constexpr Color premultiplied(Color color) {
    return color.a == 255 ? color : color * Color{color.a, color.a, color.a, 255};
}

class Texture {
public:
    /// An image without pixels makes a transparent texture of its size. Safe on any thread.
    explicit Texture(Image image);
    Texture(int width, int height) : Texture(Image{width, height}) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Size getSize() const { return {_width, _height}; }

    /// Replaces the pixels from (`x`, `y`), counted from the top left. Throws when `image` does not fit there.
    void update(int x, int y, Image image);
    /// The pixels of its copies on the device, the grey and masked ones included; 0 until it is first drawn.
    size_t getPixelsOnDevice() const;

private:
    friend class DeviceTexture;

    struct Patch {
        int x = 0;
        int y = 0;
        Image image;
    };

    int _width;
    int _height;
    mutable std::vector<Patch> _pending;
    mutable std::shared_ptr<DeviceTexture> _onDevice;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
