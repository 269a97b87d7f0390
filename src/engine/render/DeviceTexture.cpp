/*
 * Keeps the SDL copy of a `Texture` current and derives grey and masked variants from it on
 * demand. `of` makes the copy on first use and uploads the waiting patches, which empties `_greys`
 * and `_masks`. `getGrey` and `getMask` then refill those caches through `recoloured`, which reads
 * the plain copy back from the device.
 */
#include "engine/render/DeviceTexture.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Sdl.h"

namespace engine {

namespace {

// The weights add up to 256, so the shift by 8 divides by their sum and white stays at 255. Alpha
// is kept.
Color toGrey(Color color) {
    const auto luma = static_cast<uint8_t>((54 * color.r + 183 * color.g + 19 * color.b) >> 8);
    return {luma, luma, luma, color.a};
}

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && outer.maxX() >= inner.maxX() &&
           outer.maxY() >= inner.maxY();
}

}  // namespace

// `create` uses `_window`, which is ready by then because it is declared before `_plain`.
DeviceTexture::DeviceTexture(std::shared_ptr<Window> window, int width, int height, int access)
    : _window(std::move(window)), _width(width), _height(height), _plain(create(access, width, height)) {}

DeviceTexture& DeviceTexture::of(const Texture& texture, const std::shared_ptr<Window>& window) {
    const int width = texture.getWidth();
    const int height = texture.getHeight();
    auto& patches = texture._pending;
    if (!texture._onDevice) {
        texture._onDevice =
            std::make_shared<DeviceTexture>(DeviceTexture(window, width, height, SDL_TEXTUREACCESS_STATIC));
        const size_t area = static_cast<size_t>(width) * static_cast<size_t>(height);
        // A new SDL texture has undefined pixels, so a transparent image goes in first unless the
        // first patch covers everything. With a 256 x 256 texture and a first patch of 16 x 16,
        // 256 is less than 65536 and the blank is added.
        if (patches.empty() || patches.front().image.pixels.size() < area) {
            patches.insert(patches.begin(), {.image = {width, height, std::vector(area, kTransparent)}});
        }
    }

    DeviceTexture& copy = *texture._onDevice;
    if (patches.empty()) return copy;
    // Taking the list out uploads each patch once. The order matters: where patches overlap, the
    // later one wins.
    for (const auto& [x, y, image] : std::exchange(patches, {})) {
        const SDL_Rect place{x, y, image.width, image.height};
        SDL_UpdateTexture(copy.get(), &place, image.pixels.data(), pitchOf(image.width));
    }
    // The variants were made from the old pixels. A pointer that `getMask` returned earlier may
    // not be used after this.
    copy._greys.clear();
    copy._masks.clear();
    return copy;
}

DeviceTexture DeviceTexture::layer(std::shared_ptr<Window> window, Size size) {
    return {std::move(window), static_cast<int>(size.width), static_cast<int>(size.height), SDL_TEXTUREACCESS_TARGET};
}

DeviceTexture::Pointer DeviceTexture::create(int access, int width, int height) const {
    Sdl<SDL_Texture> texture(SDL_CreateTexture(_window->getDevice(), SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) logError("cannot make a {} x {} texture: {}", width, height, SDL_GetError());
    return texture;
}

// The pixels are read back from the device, so that no texture has to keep a second copy in case it is greyed.
template <class F>
DeviceTexture::Pointer DeviceTexture::recoloured(F change, const SDL_Rect& area) const {
    SDL_Renderer* device = _window->getDevice();
    SDL_Texture* target = SDL_GetRenderTarget(device);
    const Pointer scratch = create(SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    if (!scratch) return nullptr;

    std::vector<Color> pixels(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
    SDL_SetRenderTarget(device, scratch.get());
    // Without blending, the scratch texture receives the exact colour and alpha, not a mixture
    // with what it held.
    SDL_SetTextureBlendMode(get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(device, get(), &area, nullptr);
    // This reads the current render target, so it has to come before the caller's target is
    // restored.
    SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitchOf(area.w));
    SDL_SetRenderTarget(device, target);

    for (Color& pixel : pixels) pixel = change(pixel);
    Pointer result = create(SDL_TEXTUREACCESS_STATIC, area.w, area.h);
    if (result) SDL_UpdateTexture(result.get(), nullptr, pixels.data(), pitchOf(area.w));
    return result;
}

DeviceTexture::GreyPatch DeviceTexture::getGrey(const Rect& area) {
    for (const GreyPatch& patch : _greys) {
        if (holds(patch.area, area)) return patch;
    }
    const Rect whole{{}, getSize()};
    // One pixel is added on every side, then cut at the texture's edge: 20 x 20 at (10, 10)
    // becomes 22 x 22 at (9, 9), but at (0, 0) only 21 x 21.
    Rect wanted = whole.intersection({area.origin - Vec2{1, 1}, {area.size.width + 2, area.size.height + 2}});
    float held = areaOf(wanted);
    for (const GreyPatch& patch : _greys) held += areaOf(patch.area);
    // Many patches may cost more than one grey copy of the whole.
    if (held >= areaOf(whole)) {
        _greys.clear();
        wanted = whole;
    }
    const SDL_Rect pixels = toSdl(wanted);
    return _greys.emplace_back(GreyPatch{wanted, recoloured(toGrey, pixels)});
}

SDL_Texture* DeviceTexture::getMask(float threshold) {
    Pointer& mask = _masks[threshold];
    if (!mask) {
        // The comparison is strict: a threshold of 0.5 gives 127.5, so alpha 128 is opaque and 127
        // is not.
        mask = recoloured([&](Color pixel) { return pixel.a > threshold * 255 ? kWhite : kTransparent; },
                          {0, 0, _width, _height});
    }
    return mask.get();
}

size_t DeviceTexture::getPixelCount() const {
    const auto whole = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    size_t count = whole + whole * _masks.size();
    for (const GreyPatch& patch : _greys) count += static_cast<size_t>(areaOf(patch.area));
    return count;
}

}  // namespace engine
