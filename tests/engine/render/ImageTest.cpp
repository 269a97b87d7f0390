#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Image.h"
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
