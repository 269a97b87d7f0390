// One font file: how wide its characters are, and their shapes at any size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// How to draw a glyph. Lengths are in output pixels.
struct GlyphForm {
    float size = 0;
    float shift = 0;    ///< The fraction of a pixel that the pen stands right of a pixel's corner.
    float outline = 0;  ///< How far the shape is grown on every side.
    int blur = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const GlyphForm&) const = default;
};

struct GlyphBitmap {
    int left = 0;  ///< From the pen to the left edge.
    int top = 0;   ///< From the baseline up to the top edge.
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  ///< Row by row from the top.
};

class Font {
public:
    /// A font without a file: its characters take room and draw nothing.
    Font();
    ~Font();
    /// Null when the file is not a scalable font.
    static std::unique_ptr<Font> open(const std::filesystem::path& file, std::string name);

    /// The content path it was opened by.
    const std::string& getName() const { return _name; }
    /// In ems and unhinted, so that a layout is the same on every screen.
    float getAdvance(char32_t character) const;
    /// A character that the font lacks draws the replacement mark.
    GlyphBitmap rasterise(char32_t character, const GlyphForm& form) const;

private:
    struct Face;

    std::string _name;
    std::unique_ptr<Face> _face;
};

}  // namespace engine
