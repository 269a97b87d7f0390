/*
 * Edits a line or block of text through the keyboard and draws it with a caret. Typing and
 * deletion go through replace, which stores the string, moves the cursor and reports the change;
 * each new layout then fits the size and scrolls. The cursor counts code points, not bytes, and
 * must lie between 0 and the string's length. Text still being composed is kept apart from the
 * string and shown at the cursor, so the caret's place adds its length.
 */
#include "engine/ui/TextField.h"

#include "engine/base/Strings.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;
/// A field that is sized to its line must not cut off outlines.
constexpr float kClipMargin = 2;

/// Pasted text keeps its words apart but brings no control characters.
std::u32string printable(std::string_view text) {
    std::u32string characters = toCodePoints(text);
    // Must come before the erasure, which would take the breaks as well and join the words:
    // "a\r\nb" becomes "a b".
    std::ranges::replace_if(
        characters, [](char32_t character) { return character == U'\n' || character == U'\t'; }, U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    return characters;
}

}  // namespace

TextField::TextField(std::string_view placeholder, const TextStyle& style) {
    setTouchEnabled(true);
    setTextVerticalAlignment(TextVAlignment::Center);
    setStyle(style);
    setPlaceHolder(placeholder);
}

TextField::~TextField() {
    if (TextInput::instance) TextInput::instance->release(*this);
}

void TextField::setString(std::string_view text) {
    const std::u32string kept = toCodePoints(text).substr(0, _maxLength);
    // Set before the string, because composing a layout cuts the text at the cursor, and substr
    // and insert throw when it lies beyond the end.
    _cursor = kept.size();
    Lettering::setString(toUtf8(kept));
    moveCursor(_cursor);
}

void TextField::setPlaceHolder(std::string_view text) {
    _placeholder = text;
    layOut();
}

void TextField::setPlaceHolderColor(Color color) {
    _placeholderColor = color;
    layOut();
}

void TextField::setMaxLength(size_t length) {
    _maxLength = length > 0 ? length : kLongestText;
    setString(getString());
}

void TextField::setPasswordEnabled(bool enabled) {
    _password = enabled;
    layOut();
}

void TextField::setPasswordStyleText(std::string_view mask) {
    if (!mask.empty()) _mask = popCodePoint(mask);
    layOut();
}

void TextField::setMultiline(bool multiline) {
    _multiline = multiline;
    setTextVerticalAlignment(multiline ? TextVAlignment::Top : TextVAlignment::Center);
    layOut();
}

void TextField::attachWithIME() {
    if (std::exchange(_editing, true)) return;
    TouchDispatcher::instance->setFocus(this);
    TextInput::instance->acquire(*this);
    // One listener serves until it has run, however often editing starts again.
    if (!std::exchange(_watchesCleanup, true)) {
        // The owner is closing, so it is not told.
        addCleanupListener([this] {
            _watchesCleanup = false;
            stopEditing();
        });
    }
    setUpdateEnabled(true);
    // Restarts the blink and scrolls to the cursor, since a field that is not being edited shows
    // the start of its text.
    moveCursor(_cursor);
    emit(WidgetEvent::EDITING_BEGAN);
}

void TextField::detachWithIME() {
    if (!_editing) return;
    stopEditing();
    // With editing over and the composition cleared, the new layout drops the underlined text and
    // scrolls back to the start.
    layOut();
    emit(WidgetEvent::EDITING_ENDED);
}

void TextField::stopEditing() {
    _editing = false;
    _composition.clear();
    setUpdateEnabled(false);
    if (TextInput::instance) TextInput::instance->release(*this);
}

void TextField::onTextTyped(std::string_view text) {
    // Keeps what still fits: at 8 of 10 characters, a paste of 5 brings in 2. The subtraction
    // cannot wrap, as the text is held to the limit whenever either is set.
    replace(_cursor, 0, printable(text).substr(0, _maxLength - getStringLength()));
}

void TextField::onComposition(std::string_view text) {
    _composition = printable(text);
    _sinceCursorMoved = 0;
    layOut();
}

void TextField::onEditKey(EditKey key) {
    const size_t length = getStringLength();
    // Both neighbours stop at the ends, so Backspace at 0 or Delete at the end replaces nothing by
    // nothing and sends no event.
    const size_t previous = _cursor > 0 ? _cursor - 1 : 0;
    const size_t next = std::min(_cursor + 1, length);
    switch (key) {
        case EditKey::Backspace: return replace(previous, _cursor - previous, {});
        case EditKey::Delete: return replace(_cursor, next - _cursor, {});
        case EditKey::Left: return moveCursor(previous);
        case EditKey::Right: return moveCursor(next);
        case EditKey::Home: return moveCursor(0);
        case EditKey::End: return moveCursor(length);
        case EditKey::Enter:
        case EditKey::Escape: return detachWithIME();
    }
}

void TextField::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::ENDED) return;
    // The tap that gives the field the keyboard goes on from what is there, as a player expects of a number with a
    // default or of a line half written; only a tap while editing puts the cursor where it lands.
    if (!_editing) {
        moveCursor(getStringLength());
    } else if (_composition.empty()) {
        // Caret indices run over the shown text, so they match the string only while nothing is
        // being composed.
        const Vec2 point = fromScreen(touch.location) - getScrolledOrigin();
        const auto remoteness = [&](size_t index) {
            const Vec2 offset = getCaret(index).center() - point;
            // The vertical distance is compared first, so a character far along the tapped line
            // beats a near one on the next line.
            return std::pair(std::abs(offset.y), std::abs(offset.x));
        };
        size_t nearest = 0;
        for (size_t index = 1, length = getStringLength(); index <= length; ++index) {
            if (remoteness(index) < remoteness(nearest)) nearest = index;
        }
        moveCursor(nearest);
    }
    attachWithIME();
}

void TextField::replace(size_t first, size_t count, std::u32string_view with) {
    if (count == 0 && with.empty()) return;
    _cursor = first + with.size();
    Lettering::setString(toUtf8(toCodePoints(getString()).replace(first, count, with)));
    moveCursor(_cursor);
    emit(WidgetEvent::TEXT_CHANGED);
}

void TextField::moveCursor(size_t position) {
    _cursor = position;
    _sinceCursorMoved = 0;
    scrollToCursor();
}

std::string TextField::getShownString() const {
    if (showsPlaceholder()) return _placeholder;
    std::u32string shown = toCodePoints(getString()).insert(_cursor, _composition);
    // One mask for each code point, the composition's too, so the cursor index also holds for
    // masked text.
    if (_password) std::ranges::fill(shown, _mask);
    return toUtf8(shown);
}

void TextField::compose(TextLayout& layout) const {
    TextStyle style = getStyle();
    if (showsPlaceholder()) {
        style.color = _placeholderColor;
        if (!_placeholder.empty()) layout.addText(_placeholder, style);
        return;
    }
    const std::u32string shown = toCodePoints(getShownString());
    style.underline = true;
    // For "abcd" with the cursor at 2 and "xy" being composed, the runs are "ab", an underlined
    // "xy" and "cd".
    layout.addText(toUtf8(shown.substr(0, _cursor)), getStyle());
    layout.addText(toUtf8(shown.substr(_cursor, _composition.size())), style);
    layout.addText(toUtf8(shown.substr(_cursor + _composition.size())), getStyle());
}

void TextField::onLaidOut() {
    setWrapWidth(_multiline && getCustomSize() ? getCustomSize()->width - kCaretWidth : 0);
    const Size text = getTextSize();
    // An empty field keeps some room to be tapped in.
    setNaturalSize({std::max(text.width, getFontSize()) + kCaretWidth, std::max(text.height, getLineHeight())});
    scrollToCursor();
}

Rect TextField::getCaret(size_t index) const {
    const TextLayout& layout = getTextLayout();
    const auto items = layout.getItems();
    if (items.empty()) return {{0, -getLineHeight()}, {kCaretWidth, getLineHeight()}};
    // Past the last item the caret stands at that item's right edge: of 3 items, index 3 uses the
    // third.
    const Rect bounds = layout.getBounds(items[std::min(index, items.size() - 1)]);
    return {{index < items.size() ? bounds.minX() : bounds.maxX(), bounds.minY()}, {kCaretWidth, bounds.size.height}};
}

Rect TextField::getCaretInField() const {
    const Rect caret = getCaret(_cursor + _composition.size());
    return {caret.origin + getScrolledOrigin(), caret.size};
}

Rect TextField::getCursorRect() const {
    return getNodeToScreen().bounds(getCaretInField());
}

Vec2 TextField::getScrolledOrigin() const {
    return getTextOrigin(getContentSize()) + _scroll;
}

void TextField::scrollToCursor() {
    const Size field = getContentSize();
    const Size text = getTextSize();
    const bool tooWide = !_multiline && text.width + kCaretWidth > field.width;
    const bool tooHigh = _multiline && text.height > field.height;
    _scroll = {tooWide ? _scroll.x : 0, tooHigh ? _scroll.y : 0};
    if (!tooWide && !tooHigh) return;

    // Move no further than the cursor needs, and never leave a gap beside text that is hidden at the other end.
    const Rect caret = getCaret(_editing ? _cursor + _composition.size() : 0);
    const Vec2 aligned = getTextOrigin(field);
    Vec2 origin = aligned + _scroll;
    if (tooWide) {
        // In a field of 100 with text of 250 and a caret from 180 to 182, an origin of 0 moves to
        // -82, which puts the caret at the right edge. The next line keeps the origin between -152
        // and 0.
        origin.x = std::min(std::max(origin.x, -caret.minX()), field.width - caret.maxX());
        origin.x = std::min(std::max(origin.x, field.width - text.width - kCaretWidth), 0.f);
    } else {
        origin.y = std::max(std::min(origin.y, field.height - caret.maxY()), -caret.minY());
        // The text hangs down from its origin, so an origin at the field's height shows the first
        // line and one at the text's height the last.
        origin.y = std::clamp(origin.y, field.height, text.height);
    }
    _scroll = origin - aligned;
}

void TextField::draw(DrawList& list, const DrawState& state) {
    const Size size = getContentSize();
    // A single line may draw beyond the field's height; in a multiline field that would show lines
    // scrolled out of it.
    const float spill = _multiline ? 0 : getLineHeight();
    list.pushClip({{-kClipMargin, -spill}, {size.width + 2 * kClipMargin, size.height + 2 * spill}}, state.transform);
    drawText(list, getScrolledOrigin(), state.transform, state.color);
    // Lit for the first half of each second since the cursor moved, so it shows at once after
    // typing.
    if (_editing && std::fmod(_sinceCursorMoved, kBlinkSeconds) < kBlinkSeconds / 2) {
        list.fill(getCaretInField(), state.transform, getTextColor() * state.color);
    }
    list.popClip();
}

}  // namespace engine
