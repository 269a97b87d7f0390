// The glyphs in use, packed into a bounded number of textures. When those fill up, it starts again from nothing between
// two frames, and the texts on screen put back what they need.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

class GlyphAtlas {
public:
    struct Glyph {
        const Texture* texture = nullptr;  ///< Null when there is nothing to draw.
        Rect source;
        Vec2 offset;  ///< From the pen to the bottom left corner, in pixels.
    };

    static constexpr int kDefaultPageSide = 1024;
    static constexpr size_t kDefaultMaxPages = 24;

    explicit GlyphAtlas(int pageSide = kDefaultPageSide, size_t maxPages = kDefaultMaxPages)
        : _pageSide(pageSide), _maxPages(maxPages) {}

    /// Good for as long as the generation stays the same. Empty when there is no room before the next `trim`.
    Glyph get(const Font& font, char32_t character, const GlyphForm& form);
    /// Some fully covered pixels, for lines that share a batch with their glyphs.
    Glyph getSolid();

    /// Forgets everything when little room is left. Call it between frames only: draw lists point at the pages.
    void trim();
    /// Forgets everything now, as `trim` does when little room is left; between frames only.
    void clear();
    unsigned getGeneration() const { return _generation; }
    size_t getPageCount() const { return _pages.size(); }

private:
    struct Key {
        const Font* font;
        char32_t character;
        GlyphForm form;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };
    /// A row of glyphs of about one height on the newest page.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Glyph store(const GlyphBitmap& bitmap);
    Shelf* findRoom(int width, int height);

    int _pageSide;
    size_t _maxPages;
    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
    std::unordered_map<Key, Glyph, KeyHash> _glyphs;
    Glyph _solid;
    unsigned _generation = 0;
};

}  // namespace engine
