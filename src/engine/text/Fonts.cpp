/*
 * Opens fonts on first request and hands out references, which stay valid as the map grows because
 * it holds pointers.
 */
#include "engine/text/Fonts.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {

const Font& Fonts::get(std::string_view path) {
    if (const auto found = _fonts.find(path); found != _fonts.end()) return *found->second;
    if (const auto file = Files::instance->resolve(path)) {
        if (auto font = Font::open(*file, std::string(path))) return *(_fonts[std::string(path)] = std::move(font));
    }
    // A failure is not stored, so the next request looks for the file again.
    reportMissing("font", path);
    return _missing;
}

const Font& Fonts::of(const TextStyle& style) {
    if (style.font) return *style.font;
    if (!_default) _default = &get(kDefaultFont);
    return *_default;
}

}  // namespace engine
