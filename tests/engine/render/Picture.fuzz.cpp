// Any bytes, as a downloaded picture or sheet: they decode to an image whose pixels match its size, or to none.
#include <cstdlib>

#include "engine/render/Image.h"
#include "engine/sheet/Sheet.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto image = engine::Image::decode(bytes)) {
        require(image->width > 0 && image->height > 0);
        require(std::ssize(image->pixels) == static_cast<ptrdiff_t>(image->width) * image->height);
    }
    try {
        engine::Sheet::Contents::decode("res/fuzz.csprite", bytes, true);
    } catch (const std::exception&) {
        // A corrupt sheet is refused with an error, which the loader reports.
    }
    return 0;
}
