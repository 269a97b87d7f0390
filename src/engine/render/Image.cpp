#include "engine/render/Image.h"

#include <SDL_image.h>

#include "engine/base/Error.h"
#include "engine/render/Sdl.h"

namespace engine {

std::optional<Image> Image::decode(std::string_view bytes) {
    // The decoders set themselves up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const Sdl<SDL_Surface> file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!file) return std::nullopt;
    const Sdl<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    const auto* first = static_cast<const Color*>(rgba->pixels);  // Rows of four-byte pixels are never padded.
    return Image{rgba->w, rgba->h, {first, first + static_cast<ptrdiff_t>(rgba->w) * rgba->h}};
}

void Image::savePng(const std::filesystem::path& path) const {
    const Sdl<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                                      32, pitchOf(width), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        fail("cannot write {}: {}", path.string(), SDL_GetError());
    }
}

}  // namespace engine
