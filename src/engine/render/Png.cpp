/*
 * Converts between PNG bytes in memory and `Image` pixels with libpng's simplified interface. Both
 * directions work through a `PngImage`, whose destructor releases libpng's state on every way out.
 */
#include "engine/render/Png.h"

#include <png.h>

#include "engine/base/Error.h"

namespace engine {

namespace {

static_assert(sizeof(Color) == 4, "an image's pixels are laid out as libpng's RGBA");

/// libpng's simplified interface catches its own errors; this frees what a read or a write leaves.
struct PngImage : png_image {
    // libpng checks the version on each call; the other fields start at zero.
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    // A copy would free the same libpng state a second time.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

}  // namespace

std::optional<Image> decodePng(std::string_view bytes) {
    PngImage file;
    if (!png_image_begin_read_from_memory(&file, bytes.data(), bytes.size())) return std::nullopt;
    // Only the header has been read here, so the size is refused before the pixels are allocated.
    if (!Image::isDecodableSize(file.width, file.height)) return std::nullopt;
    // Set after the header is read, which fills in the file's own format, and before the pixels
    // are, so that libpng converts them.
    file.format = PNG_FORMAT_RGBA;
    const auto width = static_cast<int>(file.width);
    const auto height = static_cast<int>(file.height);
    Image image{width, height, std::vector<Color>(static_cast<size_t>(width) * static_cast<size_t>(height))};
    if (!png_image_finish_read(&file, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::string encodePng(const Image& image) {
    // libpng is given only a pointer and trusts the width and height, so the pixel count has to
    // match them.
    if (image.width <= 0 || image.height <= 0 ||
        std::ssize(image.pixels) != static_cast<ptrdiff_t>(image.width) * image.height) {
        fail("a {} x {} image with {} pixels cannot be saved", image.width, image.height, image.pixels.size());
    }
    PngImage file;
    file.width = static_cast<png_uint_32>(image.width);
    file.height = static_cast<png_uint_32>(image.height);
    file.format = PNG_FORMAT_RGBA;
    // No filter, and a quick level of compression.
    file.flags = PNG_IMAGE_FLAG_FAST;

    // Room for the worst case, so that it is written once.
    std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(file), '\0');
    // Goes in as the room available and comes back as the bytes written.
    png_alloc_size_t size = bytes.size();
    if (png_image_write_to_memory(&file, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        bytes.resize(size);
        bytes.shrink_to_fit();
        return bytes;
    }
    fail("cannot encode a {} x {} picture: {}", image.width, image.height, file.message);
}

}  // namespace engine
