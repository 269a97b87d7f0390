// Flows styled text and boxes into lines. Positions are in design units from the top left corner, y-up, so everything
// lies at negative y; they do not depend on the size of the window.
#pragma once

#include <span>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

float lineHeightOf(const TextStyle& style);

struct TextFlow {
    float width = 0;  ///< Where lines wrap; 0 for nowhere.
    TextHAlignment alignment = TextHAlignment::Left;
    float lineSpacing = 0;  ///< Added between two lines.

    bool operator==(const TextFlow&) const = default;
};

class TextLayout {
public:
    /// What one call of `addText` or `addBox` added.
    struct Run {
        TextStyle style;  ///< Its font is never null.
        float ascent = 0;
        float descent = 0;
        size_t firstItem = 0;
        bool isBox = false;
    };
    /// One character or box.
    struct Item {
        char32_t character = 0;
        uint32_t run = 0;
        float advance = 0;
        Vec2 pen;  ///< Its left end on the baseline.
    };

    /// Keeps its memory, so that a changing text does not allocate.
    void clear();
    /// A newline ends the line. Invalid UTF-8 reads as the replacement mark.
    void addText(std::string_view text, const TextStyle& style);
    /// Leaves room for something else, centred on text of `style`.
    void addBox(Size size, const TextStyle& style);
    /// Before `arrange`, for a field of one line: when what was added is wider than `width` or has a newline, ends it
    /// where it would pass that width and adds "…" in the style of the run that it cuts, as a run of its own. The runs
    /// after the cut are dropped. Returns whether it cut.
    bool cutToWidth(float width);
    /// Before `arrange`, for text that wraps at `width`: when it would take more than `lines` lines, cuts the last of
    /// them as `cutToWidth` cuts a field, whatever follows it. Returns whether it cut.
    bool cutToLines(float width, size_t lines);
    /// Gives everything added its place.
    void arrange(const TextFlow& flow);

    /// The widest line by the height of all lines.
    Size getSize() const { return _size; }
    size_t getLineCount() const { return _lineCount; }
    std::span<const Run> getRuns() const { return _runs; }
    std::span<const Item> getItems() const { return _items; }
    Rect getBounds(const Item& item) const;
    /// The item whose bounds hold `point`, or null.
    const Item* findItemAt(Vec2 point) const;

private:
    Run& addRun(const TextStyle& style);
    size_t findLineEnd(size_t first, float width) const;
    /// Cuts what follows item `first` as one line of `width`.
    bool cutLineFrom(size_t first, float width);
    float measureLine(size_t first, size_t end) const;

    std::vector<Run> _runs;
    std::vector<Item> _items;
    Size _size;
    size_t _lineCount = 0;
};

/// The room that `text` takes, wrapped at `width` unless that is 0.
Size measureText(std::string_view text, const TextStyle& style, float width = 0);

}  // namespace engine
