// A texture's copy on the graphics device, with the variants that stand in for the shaders SDL does not have.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Window.h"

struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class DeviceTexture {
public:
    /// The copy of `texture`, brought up to date.
    static DeviceTexture& of(const Texture& texture, const std::shared_ptr<Window>& window);
    /// A transparent texture that can be drawn into.
    static DeviceTexture layer(std::shared_ptr<Window> window, Size size);

    using Pointer = std::shared_ptr<SDL_Texture>;

    /// Part of the texture in shades of grey.
    struct GreyPatch {
        Rect area;  ///< Pixels of the texture, from its top left.
        Pointer texture;
    };

    Size getSize() const { return {_width, _height}; }
    SDL_Texture* get() const { return _plain.get(); }
    /// A grey copy of at least `area`, a rectangle of whole pixels, and of one pixel more on every side where the
    /// texture has one, so that it is filtered as the texture is. Only what is drawn grey is copied, unless that
    /// adds up to the texture's size. Null texture on failure.
    GreyPatch getGrey(const Rect& area);
    /// Opaque where the alpha is above `threshold`, and transparent elsewhere.
    SDL_Texture* getMask(float threshold);
    /// The pixels held, with the grey and masked copies.
    size_t getPixelCount() const;

private:
    DeviceTexture(std::shared_ptr<Window> window, int width, int height, int access);

    Pointer create(int access, int width, int height) const;
    template <class F>
    Pointer recoloured(F change, const SDL_Rect& area) const;

    std::shared_ptr<Window> _window;
    int _width;
    int _height;
    Pointer _plain;
    std::vector<GreyPatch> _greys;
    std::map<float, Pointer> _masks;
};

}  // namespace engine
