// A text that the player edits. A tap gives it the keyboard, with the cursor at the end; a later tap moves the cursor
// to where it lands. Enter, Escape or a touch elsewhere takes the keyboard away. It reports EDITING_BEGAN,
// TEXT_CHANGED (for the player's changes only) and EDITING_ENDED.
#pragma once

#include "engine/input/TextInput.h"
#include "engine/text/Lettering.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextField final : public Widget, public Lettering, private TextInput::Client {
public:
    explicit TextField(std::string_view placeholder = {}, const TextStyle& style = {});
    ~TextField() override;

    /// Cuts the text to the limit and puts the cursor at its end.
    void setString(std::string_view text) override;
    /// Shown while the field is empty.
    void setPlaceHolder(std::string_view text);
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setPlaceHolderColor(Color color);
    /// In characters; 0 leaves only the limit that every field has.
    void setMaxLength(size_t length);
    void setPasswordEnabled(bool enabled);
    /// The first character of `mask` is shown for each one of a password.
    void setPasswordStyleText(std::string_view mask);
    /// Wraps at the field's width, from its top. Otherwise there is one line, which follows the cursor sideways.
    void setMultiline(bool multiline);

    /// Takes the keyboard, even while hidden.
    void attachWithIME();
    void detachWithIME();
    bool isEditing() const { return _editing; }
    /// The number of characters before the cursor.
    size_t getCursorPosition() const { return _cursor; }
    /// What stands in the field: the text or its mask with any unfinished composition, or else the placeholder.
    std::string getShownString() const;

private:
    static constexpr size_t kLongestText = 4096;

    void onTextTyped(std::string_view text) override;
    void onComposition(std::string_view text) override;
    void onEditKey(EditKey key) override;
    void onKeyboardLost() override { detachWithIME(); }
    Rect getCursorRect() const override;

    void compose(TextLayout& layout) const override;
    void onLaidOut() override;
    void onSizeChanged() override { onLaidOut(); }
    void onTouch(const Touch& touch) override;
    void onFocusLost() override { detachWithIME(); }
    void update(float dt) override { _sinceCursorMoved += dt; }
    void draw(DrawList& list, const DrawState& state) override;

    bool showsPlaceholder() const { return getString().empty() && _composition.empty(); }
    void replace(size_t first, size_t count, std::u32string_view with);
    void moveCursor(size_t position);
    void stopEditing();
    /// Where the cursor would stand before that shown character, in the layout's space.
    Rect getCaret(size_t index) const;
    Rect getCaretInField() const;
    Vec2 getScrolledOrigin() const;
    void scrollToCursor();

    std::string _placeholder;
    Color _placeholderColor = Color::rgb(0x8a9a98);
    std::u32string _composition;
    size_t _cursor = 0;
    size_t _maxLength = kLongestText;
    char32_t _mask = U'*';
    Vec2 _scroll;
    float _sinceCursorMoved = 0;
    bool _password = false;
    bool _multiline = false;
    bool _editing = false;
    bool _watchesCleanup = false;
};

}  // namespace engine
