// The fonts that have been asked for, and the atlas their glyphs share.
#pragma once

#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Fonts : public Singleton<Fonts> {
public:
    /// The font at a content path; it lives as long as this object. A missing or corrupt one is reported once and
    /// draws nothing.
    const Font& get(std::string_view path);
    const Font& of(const TextStyle& style);

    GlyphAtlas& getAtlas() { return _atlas; }

private:
    StringMap<std::unique_ptr<Font>> _fonts;
    const Font* _default = nullptr;
    Font _missing;
    GlyphAtlas _atlas;
};

}  // namespace engine
