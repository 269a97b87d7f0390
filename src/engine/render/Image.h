// Pixels in memory, and the picture files they come from and go to.
#pragma once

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

    /// Reads a PNG or JPEG file's bytes; none when they are corrupt. Safe on any thread.
    static std::optional<Image> decode(std::string_view bytes);
    /// The same, but only as far as the size in the header.
    static std::optional<Image> decodeSize(std::string_view bytes);
    /// Throws when the file cannot be written.
    void savePng(const std::filesystem::path& path) const;

    Color at(int x, int y) const { return pixels.at(static_cast<size_t>(y * width + x)); }
};

}  // namespace engine
