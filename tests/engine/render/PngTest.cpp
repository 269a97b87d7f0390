#include <gtest/gtest.h>
#include <png.h>

#include "engine/base/Error.h"
#include "engine/render/Png.h"

namespace engine {
namespace {

/// Odd sides, so that no row is a whole number of words, and every kind of alpha, with colour under the clear ones.
Image sample() {
    Image image{7, 3};
    for (int i = 0; i < image.width * image.height; ++i) {
        const auto step = static_cast<uint8_t>(i * 12);
        image.pixels.push_back({step, static_cast<uint8_t>(255 - step), 77, static_cast<uint8_t>(i % 3 * 127)});
    }
    return image;
}

/// A file as another program may write it: grey levels only, in one byte a pixel.
std::string greyFile(const std::vector<uint8_t>& levels, int width) {
    png_image file{.version = PNG_IMAGE_VERSION};
    file.width = static_cast<png_uint_32>(width);
    file.height = static_cast<png_uint_32>(std::ssize(levels) / width);
    file.format = PNG_FORMAT_GRAY;
    std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(file), '\0');
    png_alloc_size_t size = bytes.size();
    EXPECT_TRUE(png_image_write_to_memory(&file, bytes.data(), &size, 0, levels.data(), 0, nullptr)) << file.message;
    bytes.resize(size);
    return bytes;
}

TEST(Png, KeepsEveryPixelExactlyAcrossARoundTrip) {
    const std::string bytes = encodePng(sample());
    ASSERT_TRUE(isPng(bytes));
    const auto back = Image::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 7);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->pixels, sample().pixels);

    const auto size = Image::decodeSize(bytes);
    ASSERT_TRUE(size);
    EXPECT_EQ(std::pair(size->width, size->height), std::pair(7, 3));
    EXPECT_TRUE(size->pixels.empty());
}

TEST(Png, GivesOtherColourTypesAsOpaqueRgba) {
    const auto image = decodePng(greyFile({0, 128, 255, 64}, 2));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<Color>{{0, 0, 0}, {128, 128, 128}, {255, 255, 255}, {64, 64, 64}}));
}

TEST(Png, RefusesBytesThatAreCutShortOrSpoilt) {
    const std::string bytes = encodePng(sample());
    for (const size_t length : {size_t{0}, size_t{8}, size_t{30}, bytes.size() / 2, bytes.size() - 13}) {
        EXPECT_FALSE(Image::decode(bytes.substr(0, length))) << length;
    }
    std::string spoilt = bytes;
    spoilt[spoilt.size() / 2] ^= 0x5A;  // inside the compressed pixels, whose checksum no longer matches
    EXPECT_FALSE(Image::decode(spoilt));
    EXPECT_FALSE(Image::decode("GIF89a and more"));
    EXPECT_FALSE(decodePng(greyFile(std::vector<uint8_t>(20000), 20000))) << "wider than a texture";
}

TEST(Png, RefusesToSaveAnImageWhosePixelsDoNotMatchItsSize) {
    Image image = sample();
    image.pixels.pop_back();
    EXPECT_THROW(encodePng(image), Error);
    EXPECT_THROW(encodePng(Image{}), Error);
}

}  // namespace
}  // namespace engine
