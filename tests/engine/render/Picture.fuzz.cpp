// Any bytes, as a downloaded picture or sheet: they decode to an image whose pixels match its size, or to none.
#include <cstdlib>

#include "engine/render/Image.h"
#include "engine/sheet/Sheet.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

// SDL keeps its last error in storage of the thread's, made at its first error and kept to the process's end, and its
// image decoders set themselves up at their first use: both done here, before the first input, neither is taken for a
// leak of the input that first reaches them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    require(!engine::Image::decode("\xFF\xD8 spoilt"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto image = engine::Image::decode(bytes)) {
        require(image->width > 0 && image->height > 0);
        require(std::ssize(image->pixels) == static_cast<ptrdiff_t>(image->width) * image->height);
    }
    try {
        const auto contents = engine::Sheet::Contents::decode("res/fuzz.csprite", bytes, true);
        // A page of a sheet in pages is read as a sheet of its own, where the index places it.
        for (const auto& page : contents.pages) {
            if (page.offset <= bytes.size() && page.length <= bytes.size() - page.offset) {
                engine::Sheet::Contents::decode("res/fuzz.csprite", bytes.substr(page.offset, page.length), true);
            }
        }
    } catch (const std::exception&) {
        // A corrupt sheet is refused with an error, which the loader reports.
    }
    return 0;
}
