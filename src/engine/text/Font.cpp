/*
 * Measures and rasterises the glyphs of one font file with FreeType. Opening gathers the library,
 * stream, face and stroker in one Face, and any failure on the way releases what was gathered.
 * Advances come from unscaled font units and are cached, apart from any drawing size. Drawing
 * loads an outline into the face's slot, styles it there, renders a copy, and then copies the
 * coverage out with room for an optional blur. Both write to state that the font's callers share,
 * though the methods are const, so calls on one font must not overlap between threads.
 */
#include "engine/text/Font.h"

#include <cstdio>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/base/Strings.h"

namespace engine {

namespace {

constexpr float kBoldWeight = 0.035f;  // ems added to a stroke's width
// FreeType's 16.16 fixed point: x gains 0x3600 / 0x10000, about 0.21, of y, a slant of some 12
// degrees.
constexpr FT_Matrix kItalicShear{0x10000, 0x3600, 0, 0x10000};
// Characters below this have a slot in the advance table, one float each, or 256 KB for a face.
constexpr char32_t kCachedCharacters = 0x10000;
constexpr float kNotMeasured = -1;

// Makes a release function part of the pointer's type, so that a Held is no larger than a bare
// pointer. A null pointer is never released.
template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};
template <class Pointer, auto release>
using Held = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<release>>;

// A function of our own, because the standard does not promise that the address of a library
// function can be taken.
void closeFile(std::FILE* file) {
    std::fclose(file);
}

FT_Pos toFixed(float pixels) {
    // FreeType's 26.6 fixed point counts 64ths of a pixel: 1.5 becomes 96.
    return std::lround(pixels * 64);
}

/// Blending without gamma makes thin light strokes on a dark ground fade; this lifts the partly covered pixels.
uint8_t strengthened(unsigned coverage) {
    // Leaves 0 and 255 as they are and lifts the middle most: 128 gains 128 * 127 * 3 / 1275 = 38
    // and becomes 166. The curve rises all the way to 255, so it cannot overflow a byte.
    return static_cast<uint8_t>(coverage + coverage * (255 - coverage) * 3 / (255 * 5));
}

GlyphBitmap copyWithMargin(const FT_BitmapGlyphRec& glyph, int margin) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // A space has no pixels, and gets no margin either.
    if (width == 0 || height == 0) return {};
    // The margin moves the left edge left and the top edge up, so the ink keeps its place by the
    // pen: 10 x 12 pixels with a margin of 2 become 14 x 16.
    GlyphBitmap bitmap{glyph.left - margin, glyph.top + margin, width + 2 * margin, height + 2 * margin};
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width * bitmap.height));
    for (int y = 0; y < height; ++y) {
        // Rows are `pitch` bytes apart, which may be more than the width.
        const uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        std::transform(row, row + width, bitmap.coverage.begin() + (y + margin) * bitmap.width + margin, strengthened);
    }
    return bitmap;
}

/// Blurs with a triangular kernel along the rows and transposes, so that two calls blur both ways.
void blurAndTranspose(GlyphBitmap& bitmap, int radius) {
    std::vector<uint8_t> result(bitmap.coverage.size());
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            int sum = 0;
            for (int from = std::max(x - radius, 0); from <= std::min(x + radius, bitmap.width - 1); ++from) {
                sum += bitmap.coverage[y * bitmap.width + from] * (radius + 1 - std::abs(from - x));
            }
            // The weights add up to (radius + 1) squared, for radius 1 as 1 + 2 + 1 = 4. Cells
            // beyond the edge count as empty, yet the divisor stays the same.
            result[x * bitmap.height + y] = static_cast<uint8_t>(sum / ((radius + 1) * (radius + 1)));
        }
    }
    bitmap.coverage = std::move(result);
    std::swap(bitmap.width, bitmap.height);
}

/// FreeType reads the file through this instead of mapping it whole: a font of every Chinese character is some 16 MB,
/// of which a game shows a small part, and pages of a mapped file that were read once stay resident.
class FontStream {
public:
    bool open(const std::filesystem::path& path) {
        _file.reset(std::fopen(path.c_str(), "rb"));
        if (!_file || std::fseek(_file.get(), 0, SEEK_END) != 0) return false;
        const long size = std::ftell(_file.get());
        if (size <= 0) return false;
        _stream.size = static_cast<unsigned long>(size);
        _stream.descriptor.pointer = _file.get();
        // No close callback is set, so the file remains for _file to close.
        _stream.read = read;
        return true;
    }
    FT_Stream get() { return &_stream; }

private:
    /// With no bytes asked for, only moves to `offset`, and gives 0 when it can.
    static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
        // FreeType reads the result in two ways: for a mere move, anything but 0 is an error; for
        // a read, it is the number of bytes, so 0 is the failure.
        if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return count == 0 ? 1 : 0;
        return count == 0 ? 0 : std::fread(buffer, 1, count, file);
    }

    Held<std::FILE*, closeFile> _file;
    // FreeType keeps this address while the face is open, so the object must not move. Face lives
    // on the heap, and only the pointer to it is passed on.
    FT_StreamRec _stream{};
};

}  // namespace

struct Font::Face {
    FontStream stream;  ///< First, so that it is closed after the face that reads it.
    // Members are destroyed from the last to the first: the stroker and the face must go before
    // the library that made them.
    Held<FT_Library, FT_Done_FreeType> library;
    Held<FT_Face, FT_Done_Face> face;
    Held<FT_Stroker, FT_Stroker_Done> stroker;
    std::vector<float> advances = std::vector<float>(kCachedCharacters, kNotMeasured);
    float currentSize = 0;

    FT_UInt indexOf(char32_t character) const {
        // Falls back to the replacement mark, then to a hollow square, and at last to glyph 0, the
        // font's own sign for a missing character.
        for (const char32_t candidate : {character, kReplacementMark, U'□'}) {
            if (const FT_UInt index = FT_Get_Char_Index(face.get(), candidate)) return index;
        }
        return 0;
    }

    float measure(char32_t character) const {
        FT_Fixed units = 0;
        FT_Get_Advance(face.get(), indexOf(character), FT_LOAD_NO_SCALE, &units);
        // In a font of 1000 units per em, an advance of 500 gives 0.5. A failed lookup leaves 0.
        return static_cast<float>(units) / face->units_per_EM;
    }

    /// Leaves the glyph's outline in the face's slot.
    bool load(char32_t character, const GlyphForm& form) {
        // Setting a size is skipped when the last glyph had the same one. A resolution of 0 means
        // 72 dpi, at which a point is a pixel.
        if (form.size != currentSize && FT_Set_Char_Size(face.get(), 0, toFixed(form.size), 0, 0) != 0) return false;
        currentSize = form.size;
        // Embedded bitmaps are refused because the steps below need an outline. Light hinting
        // snaps only vertically, which leaves the fraction in `shift` its meaning.
        if (FT_Load_Glyph(face.get(), indexOf(character), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;

        FT_Outline& outline = face->glyph->outline;
        if (form.bold) {
            const FT_Pos weight = toFixed(form.size * kBoldWeight);
            // Strokes thicken half as much in height as in width: at size 40, by 90 and 45 64ths
            // of a pixel.
            FT_Outline_EmboldenXY(&outline, weight, weight / 2);
        }
        if (form.italic) FT_Outline_Transform(&outline, &kItalicShear);
        FT_Outline_Translate(&outline, toFixed(form.shift), 0);
        return true;
    }

    /// The loaded glyph, grown by `outline`, as a bitmap glyph; null on failure.
    Held<FT_Glyph, FT_Done_Glyph> render(float outline) const {
        FT_Glyph glyph = nullptr;
        // Takes a copy, so that stroking and rendering leave the slot alone.
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) return nullptr;
        if (outline > 0) {
            FT_Stroker_Set(stroker.get(), toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Keeps the outer border alone, which when filled is the whole shape grown, and
            // replaces the copy with it.
            FT_Glyph_StrokeBorder(&glyph, stroker.get(), false, true);
        }
        const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        // Taken into ownership only now, because the calls above may replace the glyph. If
        // rendering fails, the pointer still holds the unrendered one, which is released here.
        Held<FT_Glyph, FT_Done_Glyph> held(glyph);
        return rendered ? std::move(held) : nullptr;
    }
};

Font::Font() = default;
// Defined here, where Face is complete, as the unique_ptr needs it to be.
Font::~Font() = default;

std::unique_ptr<Font> Font::open(const std::filesystem::path& file, std::string name) {
    auto opened = std::make_unique<Face>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    opened->library.reset(library);

    if (!opened->stream.open(file)) return nullptr;
    FT_Open_Args arguments{.flags = FT_OPEN_STREAM, .stream = opened->stream.get()};
    FT_Face face = nullptr;
    if (FT_Open_Face(library, &arguments, 0, &face) != 0) return nullptr;
    opened->face.reset(face);

    FT_Stroker stroker = nullptr;
    // A font of bitmaps alone is refused, since load() and the stroker work on outlines.
    if (!FT_IS_SCALABLE(face) || FT_Stroker_New(library, &stroker) != 0) return nullptr;
    opened->stroker.reset(stroker);

    auto font = std::make_unique<Font>();
    font->_name = std::move(name);
    font->_face = std::move(opened);
    return font;
}

float Font::getAdvance(char32_t character) const {
    // Without a file, ASCII takes half an em and the rest a whole one, so text still has a layout.
    if (!_face) return character < 0x80 ? 0.5f : 1.f;
    if (character >= kCachedCharacters) return _face->measure(character);
    float& advance = _face->advances[character];
    if (advance == kNotMeasured) advance = _face->measure(character);
    return advance;
}

GlyphBitmap Font::rasterise(char32_t character, const GlyphForm& form) const {
    if (!_face || !_face->load(character, form)) return {};
    const auto glyph = _face->render(form.outline);
    if (!glyph) return {};
    // The cast holds because render() gives back nothing but bitmap glyphs. The margin equals the
    // blur's radius, which is as far as the blur can spread.
    GlyphBitmap bitmap = copyWithMargin(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()), form.blur);
    if (form.blur > 0) {
        blurAndTranspose(bitmap, form.blur);
        // The second pass blurs the other way and turns the bitmap upright again.
        blurAndTranspose(bitmap, form.blur);
    }
    return bitmap;
}

}  // namespace engine
