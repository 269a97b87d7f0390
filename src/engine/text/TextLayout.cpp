/*
 * Turns styled text and boxes into positioned items. `addText` and `addBox` append a run with its
 * items, the cuts may then shorten them, and `arrange` splits the items into lines and sets their
 * pens; until then only the advances are known. A run ends at the item where the next one begins,
 * so runs and items have to be shortened together. `arrange` and `cutToLines` both find line ends
 * with `findLineEnd`, so for the same width they agree.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/LineBreak.h"

namespace engine {

namespace {

constexpr float kLineHeight = 1.25f;
/// Ems from the baseline up to the middle of an ideograph, which is kept on the middle of the line.
constexpr float kMiddle = 0.375f;
constexpr float kMaxFontSize = 512;
/// Rounding must not wrap a text that is given exactly its own width.
constexpr float kWidthTolerance = 0.01f;
constexpr std::string_view kTextCutMark = "…";

// Such characters stay in the layout with an advance of 0. The newline is below the space and so
// is among them.
bool isInvisible(char32_t character) {
    const bool zeroWidth = (character >= U'\u200B' && character <= U'\u200F') || character == U'\uFEFF';
    const bool variationSelector = character >= U'\uFE00' && character <= U'\uFE0F';
    return character < U' ' || zeroWidth || variationSelector;
}

// At font size 20 and height 25 the ascent is round(12.5 + 7.5) = 20 and the descent 5.
void centreOnText(TextLayout::Run& run, float height) {
    run.ascent = std::round(height / 2 + run.style.fontSize * kMiddle);
    run.descent = height - run.ascent;
}

}  // namespace

float lineHeightOf(const TextStyle& style) {
    return std::ceil(style.fontSize * kLineHeight);
}

void TextLayout::clear() {
    _runs.clear();
    _items.clear();
    _size = {};
    _lineCount = 0;
}

TextLayout::Run& TextLayout::addRun(const TextStyle& style) {
    // `firstItem` is the item count at this moment, so the caller has to push the run's items
    // before another run is added.
    Run& run = _runs.emplace_back(Run{.style = style, .firstItem = _items.size()});
    run.style.font = &Fonts::instance->of(style);
    run.style.fontSize = std::clamp(style.fontSize, 1.f, kMaxFontSize);
    return run;
}

void TextLayout::addText(std::string_view text, const TextStyle& style) {
    const auto index = static_cast<uint32_t>(_runs.size());
    Run& run = addRun(style);
    centreOnText(run, lineHeightOf(run.style));
    while (!text.empty()) {
        char32_t character = popCodePoint(text);
        if (character == U'\t') character = U' ';
        const float ems = isInvisible(character) ? 0 : run.style.font->getAdvance(character);
        _items.push_back({character, index, ems * run.style.fontSize});
    }
}

void TextLayout::addBox(Size size, const TextStyle& style) {
    const auto index = static_cast<uint32_t>(_runs.size());
    Run& run = addRun(style);
    run.isBox = true;
    centreOnText(run, size.height);
    _items.push_back({kObjectMark, index, size.width});
}

bool TextLayout::cutToWidth(float width) {
    return cutLineFrom(0, width);
}

bool TextLayout::cutToLines(float width, size_t lines) {
    if (width <= 0 || lines == 0) return false;
    size_t last = 0;  // where the last line that is kept begins
    for (size_t line = 1; line < lines && last < _items.size(); ++line) last = findLineEnd(last, width);
    // When the text ends sooner, `last` is the item count and nothing is cut.
    return cutLineFrom(last, width);
}

bool TextLayout::cutLineFrom(size_t first, float width) {
    // Newlines at the end give no second line to cut.
    size_t count = _items.size();
    while (count > first && _items[count - 1].character == U'\n') --count;
    if (width <= 0 || count <= first) return false;
    float whole = 0;
    bool oneLine = true;
    for (size_t i = first; i < count; ++i) {
        whole += _items[i].advance;
        oneLine = oneLine && _items[i].character != U'\n';
    }
    if (oneLine && whole <= width + kWidthTolerance) return false;

    // The most items that leave room for the mark in the style of the first one cut.
    const auto markWidth = [&](const Run& run) { return run.style.font->getAdvance(U'…') * run.style.fontSize; };
    // Stays here when even the mark is too wide; the line is then the mark alone.
    size_t kept = first;
    float used = 0;
    // With items 20 wide, a mark of 10 and a width of 50, the mark still fits after two items (40
    // + 10). The third takes `used` to 60, which ends the search with `kept` at 2.
    for (size_t i = first;; ++i) {
        const bool end = i == count || _items[i].character == U'\n';
        const Item& next = _items[std::min(i, count - 1)];
        if (used + markWidth(_runs[next.run]) <= width + kWidthTolerance) kept = i;
        if (end) break;
        used += _items[i].advance;
        if (used > width) break;
    }
    const size_t cutRun = _items[kept].run;
    // Copied, because the run may be dropped below and `addText` grows the list that holds it.
    const TextStyle style = _runs[cutRun].style;
    _items.resize(kept);
    // The run that is cut stays only if one of its items comes before the cut; otherwise it would
    // be left empty.
    _runs.resize(_runs[cutRun].firstItem < kept ? cutRun + 1 : cutRun);
    addText(kTextCutMark, style);
    return true;
}

// Returns the index where the next line begins, so a newline belongs to the line that it ends.
size_t TextLayout::findLineEnd(size_t first, float width) const {
    float used = 0;
    for (size_t i = first; i < _items.size(); ++i) {
        const Item& item = _items[i];
        if (item.character == U'\n') return i + 1;
        used += item.advance;
        // The first item is accepted however wide it is, since an empty line would keep `arrange`
        // from ever moving on. A blank that overflows is let through to hang.
        if (width <= 0 || used <= width + kWidthTolerance || i == first || isBlank(item.character)) continue;
        for (size_t end = i; end > first; --end) {
            if (canBreakBetween(_items[end - 1].character, _items[end].character)) return end;
        }
        return i;  // a word longer than the line is cut where it overflows
    }
    return _items.size();
}

float TextLayout::measureLine(size_t first, size_t end) const {
    // Blanks where a line was wrapped do not count, or they would push centred and right-aligned
    // text aside. Before a newline or at the end of the text they do.
    const bool wrapped = end < _items.size() && _items[end - 1].character != U'\n';
    while (wrapped && end > first && isBlank(_items[end - 1].character)) --end;
    float width = 0;
    for (size_t i = first; i < end; ++i) width += _items[i].advance;
    return width;
}

void TextLayout::arrange(const TextFlow& flow) {
    const float share = shareOfSlack(flow.alignment);
    float widest = 0;
    float height = 0;
    _lineCount = 0;
    for (size_t first = 0, end = 0; first < _items.size(); first = end) {
        end = findLineEnd(first, flow.width);
        const std::span line(_items.data() + first, end - first);

        // A newline gives its height only to a line that has nothing else.
        const bool endsInNewline = line.size() > 1 && line.back().character == U'\n';
        float ascent = _runs[line[0].run].ascent;
        float descent = _runs[line[0].run].descent;
        for (const Item& item : line.first(line.size() - endsInNewline)) {
            ascent = std::max(ascent, _runs[item.run].ascent);
            descent = std::max(descent, _runs[item.run].descent);
        }
        if (_lineCount++ > 0) height += flow.lineSpacing;

        const float width = measureLine(first, end);
        Vec2 pen{-width * share, -height - ascent};
        for (Item& item : line) {
            item.pen = pen;
            pen.x += item.advance;
        }
        widest = std::max(widest, width);
        height += ascent + descent;
    }
    // Taking the tolerance off first turns 40.004 into 40 instead of 41, and wrapping at 40 still
    // lets that line fit.
    _size = {std::ceil(std::max(widest - kWidthTolerance, 0.f)), height};

    const float alignedAt = (flow.width > 0 ? flow.width : _size.width) * share;
    for (Item& item : _items) item.pen.x += alignedAt;
}

Rect TextLayout::getBounds(const Item& item) const {
    const Run& run = _runs[item.run];
    return {{item.pen.x, item.pen.y - run.descent}, {item.advance, run.ascent + run.descent}};
}

const TextLayout::Item* TextLayout::findItemAt(Vec2 point) const {
    const auto found = std::ranges::find_if(_items, [&](const Item& item) { return getBounds(item).contains(point); });
    return found == _items.end() ? nullptr : &*found;
}

Size measureText(std::string_view text, const TextStyle& style, float width) {
    TextLayout layout;
    layout.addText(text, style);
    layout.arrange({.width = width});
    return layout.getSize();
}

}  // namespace engine
