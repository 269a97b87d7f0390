/*
 * Packs glyph bitmaps into texture pages and remembers where each one went. A lookup rasterises a
 * glyph the first time and stores it on a shelf, a strip of the newest page that holds glyphs of
 * like height. Nothing is evicted singly: trimming drops all pages at once and raises the
 * generation, after which glyphs handed out before must be fetched again.
 */
#include "engine/text/GlyphAtlas.h"

#include <bit>
#include <utility>

namespace engine {

namespace {

/// Each glyph's rectangle has a clear border, so that its edges stay soft when it is scaled or turned.
constexpr int kBorder = 1;
// Rounding heights to this step lets glyphs of slightly different height share a shelf.
constexpr int kShelfStep = 4;
/// Blank glyphs take an entry but no room on a page.
constexpr size_t kMaxEntries = 1 << 16;

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const noexcept {
    const GlyphForm& form = key.form;
    size_t hash = key.character;
    for (const float length : {form.size, form.shift, form.outline})
        hash = hash * 8191 + std::bit_cast<uint32_t>(length);
    return hash * 8191 + static_cast<size_t>(form.blur * 4 + form.bold * 2 + form.italic);
}

GlyphAtlas::Glyph GlyphAtlas::get(const Font& font, char32_t character, const GlyphForm& form) {
    // The key holds the font's address, so a font must outlive its entries. A glyph that found no
    // room is remembered as blank until the next clear().
    const auto [entry, isNew] = _glyphs.try_emplace({&font, character, form});
    if (isNew) entry->second = store(font.rasterise(character, form));
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::getSolid() {
    if (!_solid.texture) {
        constexpr int kSide = 3;
        _solid = store({.width = kSide, .height = kSide, .coverage = std::vector<uint8_t>(kSide * kSide, 255)});
        // The source shrinks to a point in the middle of the 3 x 3 white pixels, so that filtering
        // never reaches the clear border.
        _solid.source = {_solid.source.center(), {}};
    }
    return _solid;
}

void GlyphAtlas::trim() {
    // The last third is kept free for what a single frame may add.
    if (_pages.size() * 3 <= _maxPages * 2 && _glyphs.size() <= kMaxEntries) return;
    clear();
}

void GlyphAtlas::clear() {
    _pages.clear();
    _shelves.clear();
    _glyphs.clear();
    // The solid glyph points into a page too, and getSolid() stores it anew when next asked.
    _solid = {};
    ++_generation;
}

GlyphAtlas::Glyph GlyphAtlas::store(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const int width = bitmap.width + 2 * kBorder;
    const int height = bitmap.height + 2 * kBorder;
    Shelf* shelf = findRoom(width, height);
    if (!shelf) return {};

    Image image{bitmap.width, bitmap.height};
    image.pixels.reserve(bitmap.coverage.size());
    for (const uint8_t coverage : bitmap.coverage) image.pixels.push_back(kWhite.withAlpha(coverage));
    // Takes the old end of the shelf as this glyph's place and moves the end on.
    const int x = std::exchange(shelf->used, shelf->used + width);
    // Shelves describe the last page alone, so that is where the room was found.
    _pages.back()->update(x + kBorder, shelf->top + kBorder, std::move(image));
    return {_pages.back().get(),
            {{x, shelf->top}, {width, height}},
            {bitmap.left - kBorder, bitmap.top - bitmap.height - kBorder}};
}

GlyphAtlas::Shelf* GlyphAtlas::findRoom(int width, int height) {
    // A height of 18 becomes 20. Shelves must match exactly, so low glyphs do not use up tall
    // ones.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (width > _pageSide || height > _pageSide) return nullptr;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + width <= _pageSide) return &shelf;
    }
    // Without shelves, the top counts as a full page, which makes the test below start a new one.
    int top = _shelves.empty() ? _pageSide : _shelves.back().top + _shelves.back().height;
    if (top + height > _pageSide) {
        if (_pages.size() == _maxPages) return nullptr;
        _pages.push_back(std::make_unique<Texture>(_pageSide, _pageSide));
        // What was left free on the former page is given up, while its glyphs stay in use.
        _shelves.clear();
        top = 0;
    }
    return &_shelves.emplace_back(Shelf{top, height});
}

}  // namespace engine
