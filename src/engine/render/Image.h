// Pixels in memory, and the picture files they come from and go to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  ///< Row by row from the top; empty when only the size is known.

    /// The largest picture that is decoded, a side and in all: over twice the game's largest sheet, so that the header
    /// of a picture from outside cannot make the game allocate gigabytes.
    static constexpr int kLongestSide = 8192;
    static constexpr int64_t kMostPixels = int64_t{1} << 25;
    static bool isDecodableSize(int64_t width, int64_t height) {
        return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide &&
               width * height <= kMostPixels;
    }

    /// Reads a PNG or JPEG file's bytes; none when they are corrupt or larger than the bounds above, which are checked
    /// before anything is allocated for the pixels. Safe on any thread.
    static std::optional<Image> decode(std::string_view bytes);
    /// The same, but only as far as the size in the header.
    static std::optional<Image> decodeSize(std::string_view bytes);
    /// Throws when the file cannot be written.
    void savePng(const std::filesystem::path& path) const;

    Color at(int x, int y) const { return pixels.at(static_cast<size_t>(y * width + x)); }
};

}  // namespace engine
