#include "engine/render/Image.h"

#include <fstream>

#include <SDL_image.h>

#include "engine/base/Error.h"
#include "engine/render/Png.h"
#include "engine/render/Sdl.h"

namespace engine {

namespace {

/// The big-endian 16-bit number at `offset`; 0 past the end.
int numberAt(std::string_view bytes, size_t offset) {
    if (offset + 2 > bytes.size()) return 0;
    return static_cast<uint8_t>(bytes[offset]) << 8 | static_cast<uint8_t>(bytes[offset + 1]);
}

Image pngSize(std::string_view bytes) {
    constexpr size_t kWidthLowHalf = 18;
    constexpr size_t kHeightLowHalf = 22;
    return {numberAt(bytes, kWidthLowHalf), numberAt(bytes, kHeightLowHalf)};
}

bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8");
}

/// Each segment is a marker and its length; the frame's goes on with the precision, the height and the width.
Image jpegSize(std::string_view bytes) {
    constexpr int kBaselineFrame = 0xFFC0;
    constexpr int kProgressiveFrame = 0xFFC2;
    for (size_t at = 2; at < bytes.size(); at += 2 + static_cast<size_t>(numberAt(bytes, at + 2))) {
        const int marker = numberAt(bytes, at);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return {numberAt(bytes, at + 7), numberAt(bytes, at + 5)};
        }
    }
    return {};
}

}  // namespace

std::optional<Image> Image::decodeSize(std::string_view bytes) {
    Image image;
    if (isPng(bytes)) image = pngSize(bytes);
    if (isJpeg(bytes)) image = jpegSize(bytes);
    return image.width > 0 && image.height > 0 ? std::optional(image) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    // Into the image itself, where SDL's decoder makes a surface first.
    if (isPng(bytes)) return decodePng(bytes);
    // Pictures come as PNG or JPEG; SDL's decoders of other kinds, which would guess at any bytes, are not asked.
    if (!isJpeg(bytes)) return std::nullopt;

    // The decoders set themselves up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_JPG);

    // The JPEG decoder by name: the typed load still guesses the kind from the bytes.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    Sdl<SDL_Surface> file(IMG_LoadJPG_RW(source));
    SDL_RWclose(source);
    if (!file) return std::nullopt;
    // Straight into the image, so that a big sheet is held twice at most while it decodes, not three times.
    Image image{file->w, file->h, std::vector<Color>(static_cast<size_t>(file->w) * static_cast<size_t>(file->h))};
    if (SDL_ConvertPixels(file->w, file->h, file->format->format, file->pixels, file->pitch, SDL_PIXELFORMAT_RGBA32,
                          image.pixels.data(), pitchOf(file->w)) == 0) {
        return image;
    }
    // Pictures with a palette cannot be converted so.
    image = {};
    const Sdl<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    file.reset();
    if (!rgba) return std::nullopt;
    const auto* first = static_cast<const Color*>(rgba->pixels);  // Rows of four-byte pixels are never padded.
    return Image{rgba->w, rgba->h, {first, first + static_cast<ptrdiff_t>(rgba->w) * rgba->h}};
}

void Image::savePng(const std::filesystem::path& path) const {
    const std::string bytes = encodePng(*this);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) fail("cannot write {}", path.string());
}

}  // namespace engine
