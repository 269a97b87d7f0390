// PNG pictures read and written by libpng, straight from and into the pixels of an image.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

inline bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1A\n");
}

/// Any colour type and depth gives 8-bit RGBA with straight alpha. None when the bytes are corrupt or cut short, or
/// when the picture is larger than `Image::isDecodableSize` allows.
std::optional<Image> decodePng(std::string_view bytes);

/// Straight alpha, with no filter before the compression: for drawn pictures, with their flat colours and clear
/// margins, that gives smaller files than the usual filters, which decode two to three times as fast. Throws when the
/// image is empty or its pixels do not match its size.
std::string encodePng(const Image& image);

}  // namespace engine
