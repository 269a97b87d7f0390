#include "engine/render/Image.h"

#include <fstream>

#include <SDL_image.h>

#include "engine/base/Error.h"
#include "engine/render/Png.h"
#include "engine/render/Sdl.h"

namespace engine {

namespace {

/// The big-endian number of `Size` bytes at `offset`; 0 past the end.
template <size_t Size>
int64_t numberAt(std::string_view bytes, size_t offset) {
    if (offset + Size > bytes.size()) return 0;
    int64_t number = 0;
    for (size_t i = 0; i < Size; ++i) number = number << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return number;
}

/// The header's width and height, as the decoder sees them; none beyond the bounds.
std::optional<Image> pictureSizeWithin(int64_t width, int64_t height) {
    if (!Image::isDecodableSize(width, height)) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> pngSize(std::string_view bytes) {
    constexpr size_t kWidth = 16;
    constexpr size_t kHeight = 20;
    return pictureSizeWithin(numberAt<4>(bytes, kWidth), numberAt<4>(bytes, kHeight));
}

bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8");
}

/// The size in the frame header, found as the decoder finds it. A marker is 0xFF and a code, after any fill bytes and
/// any stray bytes before it; all but the standalone ones go on with their length, which counts itself, and the first
/// frame header of any kind holds the precision, the height and the width. None when a scan, the end of the image or
/// the end of the bytes comes first: the decoder then has no frame to allocate for either.
std::optional<Image> jpegSize(std::string_view bytes) {
    constexpr uint8_t kMarker = 0xFF;
    const auto code = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
    const auto isFrame = [](uint8_t marker) {
        constexpr uint8_t kFirstFrame = 0xC0;
        constexpr uint8_t kLastFrame = 0xCF;
        constexpr uint8_t kHuffmanTables = 0xC4;
        constexpr uint8_t kReserved = 0xC8;
        constexpr uint8_t kArithmeticTables = 0xCC;
        return marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables && marker != kReserved &&
               marker != kArithmeticTables;
    };
    const auto isStandalone = [](uint8_t marker) {
        constexpr uint8_t kTemporary = 0x01;
        constexpr uint8_t kFirstRestart = 0xD0;
        constexpr uint8_t kLastRestart = 0xD7;
        return marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart);
    };
    constexpr uint8_t kStuffedZero = 0x00;
    constexpr uint8_t kStartOfImage = 0xD8;
    constexpr uint8_t kEndOfImage = 0xD9;
    constexpr uint8_t kStartOfScan = 0xDA;
    constexpr size_t kShortestSegment = 2;
    constexpr size_t kHeight = 3;  // after the length and the precision
    constexpr size_t kWidth = 5;

    size_t at = 2;
    while (true) {
        while (at < bytes.size() && code(at) != kMarker) ++at;
        while (at < bytes.size() && code(at) == kMarker) ++at;
        if (at >= bytes.size()) return std::nullopt;
        const uint8_t marker = code(at++);
        if (marker == kStuffedZero || isStandalone(marker)) continue;
        if (marker == kStartOfImage || marker == kEndOfImage || marker == kStartOfScan) return std::nullopt;
        if (isFrame(marker))
            return pictureSizeWithin(numberAt<2>(bytes, at + kWidth), numberAt<2>(bytes, at + kHeight));
        const auto length = static_cast<size_t>(numberAt<2>(bytes, at));
        if (length < kShortestSegment) return std::nullopt;
        at += length;
    }
}

}  // namespace

std::optional<Image> Image::decodeSize(std::string_view bytes) {
    if (isPng(bytes)) return pngSize(bytes);
    if (isJpeg(bytes)) return jpegSize(bytes);
    return std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    // Into the image itself, where SDL's decoder makes a surface first.
    if (isPng(bytes)) return decodePng(bytes);
    // Pictures come as PNG or JPEG; SDL's decoders of other kinds, which would guess at any bytes, are not asked.
    if (!isJpeg(bytes)) return std::nullopt;
    // The decoder allocates for the whole frame before it reads a pixel, so its size is checked first.
    const std::optional<Image> size = jpegSize(bytes);
    if (!size) return std::nullopt;

    // The decoders set themselves up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_JPG);

    // The JPEG decoder by name: the typed load still guesses the kind from the bytes.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    Sdl<SDL_Surface> file(IMG_LoadJPG_RW(source));
    SDL_RWclose(source);
    if (!file || file->w != size->width || file->h != size->height) return std::nullopt;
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
