// A texture's copy on the graphics device, with the variants that stand in for the shaders SDL does not have.
#pragma once

#include <map>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/Window.h"

struct SDL_Texture;

namespace engine {

class DeviceTexture {
public:
    /// The copy of `texture`, brought up to date.
    static DeviceTexture& of(const Texture& texture, const std::shared_ptr<Window>& window);
    /// A transparent texture that can be drawn into.
    static DeviceTexture layer(std::shared_ptr<Window> window, Size size);

    Size getSize() const { return {_width, _height}; }
    SDL_Texture* get() const { return _plain.get(); }
    SDL_Texture* getGrey();
    /// Opaque where the alpha is above `threshold`, and transparent elsewhere.
    SDL_Texture* getMask(float threshold);

private:
    using Pointer = std::shared_ptr<SDL_Texture>;

    DeviceTexture(std::shared_ptr<Window> window, int width, int height, int access);

    Pointer create(int access) const;
    template <class F>
    Pointer recoloured(F change) const;

    std::shared_ptr<Window> _window;
    int _width;
    int _height;
    Pointer _plain;
    Pointer _grey;
    std::map<float, Pointer> _masks;
};

}  // namespace engine
