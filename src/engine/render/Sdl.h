// Ownership of SDL's objects. For the engine's source files only: no header includes this one.
#pragma once

#include <memory>

#include <SDL.h>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

struct SdlDelete {
    void operator()(char* text) const { SDL_free(text); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Sdl = std::unique_ptr<T, SdlDelete>;

/// Rounds each edge, not the size, so that rectangles that meet still do.
inline SDL_Rect toSdl(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(rect.minX());
    const int top = round(rect.minY());
    return {left, top, round(rect.maxX()) - left, round(rect.maxY()) - top};
}

/// The bytes in a row of `width` pixels.
constexpr int pitchOf(int width) {
    return width * static_cast<int>(sizeof(Color));
}

}  // namespace engine
