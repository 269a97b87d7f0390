#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "engine/render/Sdl.h"

namespace engine {
namespace {

/// A picture of a kind that SDL can read but that the game's pictures never come in.
std::string bitmapFile() {
    const Sdl<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32));
    EXPECT_TRUE(surface);
    std::string bytes(4096, '\0');
    SDL_RWops* file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(SDL_SaveBMP_RW(surface.get(), file, 0), 0) << SDL_GetError();
    bytes.resize(static_cast<size_t>(SDL_RWtell(file)));
    SDL_RWclose(file);
    return bytes;
}

/// A grey picture of 16 x 8 pixels.
std::string jpegFile() {
    const Sdl<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 24, SDL_PIXELFORMAT_RGB24));
    EXPECT_TRUE(surface);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 128, 128, 128));
    std::string bytes(8192, '\0');
    SDL_RWops* file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(IMG_SaveJPG_RW(surface.get(), file, 0, 90), 0) << SDL_GetError();
    bytes.resize(static_cast<size_t>(SDL_RWtell(file)));
    SDL_RWclose(file);
    return bytes;
}

void putNumber(std::string& bytes, size_t at, uint32_t number, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(number >> (8 * (size - 1 - i)));
}

/// The file with another size in its frame header, and its marker changed to `marker`: the decoder allocates for
/// that size before it finds the pixels missing. Stray bytes before the marker are passed over by the decoder.
std::string jpegSized(uint32_t width, uint32_t height, char marker = '\xC0', std::string_view stray = "") {
    std::string bytes = jpegFile();
    const size_t frame = bytes.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    bytes[frame + 1] = marker;
    putNumber(bytes, frame + 5, height, 2);
    putNumber(bytes, frame + 7, width, 2);
    return bytes.insert(frame, stray);
}

/// A 16 x 8 PNG file whose header, checksum and all, says another size.
std::string pngSized(uint32_t width, uint32_t height) {
    std::string bytes = encodePng({16, 8, std::vector<Color>(16 * 8)});
    constexpr size_t kHeaderType = 12;
    constexpr size_t kHeaderLength = 17;  // the type and the data
    putNumber(bytes, kHeaderType + 4, width, 4);
    putNumber(bytes, kHeaderType + 8, height, 4);
    const auto* header = reinterpret_cast<const Bytef*>(bytes.data() + kHeaderType);
    putNumber(bytes, kHeaderType + kHeaderLength, static_cast<uint32_t>(crc32(0, header, kHeaderLength)), 4);
    return bytes;
}

TEST(Picture, ReadsAJpegWithItsSizeInTheHeaderAlike) {
    for (const std::string& bytes : {jpegFile(), jpegSized(16, 8, '\xC0', "\x00junk")}) {
        const auto image = Image::decode(bytes);
        ASSERT_TRUE(image);
        EXPECT_EQ(std::pair(image->width, image->height), std::pair(16, 8));
        EXPECT_NEAR(image->at(3, 5).r, 128, 3);
        const auto size = Image::decodeSize(bytes);
        ASSERT_TRUE(size);
        EXPECT_EQ(std::pair(size->width, size->height), std::pair(16, 8));
    }
}

// A few bytes from outside, a notice's picture or a download, must not make the game allocate gigabytes.
TEST(Picture, RefusesAPictureLargerThanTheBoundsBeforeDecodingIt) {
    ASSERT_TRUE(Image::decode(pngSized(16, 8)));
    const std::pair<std::string, std::string> refused[] = {
        {"a side too long", jpegSized(Image::kLongestSide + 1, 8)},
        {"too many pixels", jpegSized(Image::kLongestSide, Image::kMostPixels / Image::kLongestSide + 1)},
        {"behind stray bytes", jpegSized(Image::kLongestSide + 1, 8, '\xC0', "\x00\x00\xFF\xFF")},
        {"arithmetic coding", jpegSized(Image::kLongestSide + 1, 8, '\xC9')},
        {"a PNG with a side too long", pngSized(Image::kLongestSide + 1, 8)},
        {"a PNG with too many pixels", pngSized(Image::kLongestSide, Image::kMostPixels / Image::kLongestSide + 1)},
        {"a PNG as wide as the low half says", pngSized(0x10010, 8)},
    };
    for (const auto& [what, bytes] : refused) {
        EXPECT_FALSE(Image::decode(bytes)) << what;
        EXPECT_FALSE(Image::decodeSize(bytes)) << what;
    }
}

TEST(Picture, TakesOnlyPngAndJpegBytes) {
    const std::string bitmap = bitmapFile();
    ASSERT_TRUE(bitmap.starts_with("BM"));
    for (const std::string& bytes : {bitmap, std::string("\n<svg"), std::string("\xFF\xD8 not a jpeg")}) {
        EXPECT_FALSE(Image::decode(bytes));
        EXPECT_FALSE(Image::decodeSize(bytes));
    }
}

}  // namespace
}  // namespace engine
