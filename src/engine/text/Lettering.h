// A string in one style, laid out and drawn: the part that `Label`, `Text` and `TextField` share.
#pragma once

#include <string>

#include "engine/text/TextMesh.h"

namespace engine {

class Lettering {
public:
    virtual void setString(std::string_view text);
    const std::string& getString() const { return _string; }
    /// In characters.
    size_t getStringLength() const;

    void setStyle(const TextStyle& style);
    const TextStyle& getStyle() const { return _style; }
    /// A content path.
    void setFontName(std::string_view path);
    const std::string& getFontName() const;
    void setFontSize(float size) { restyle(&TextStyle::fontSize, size); }
    float getFontSize() const { return _style.fontSize; }
    void setTextColor(Color color) { restyle(&TextStyle::color, color); }
    Color getTextColor() const { return _style.color; }
    void enableOutline(Color color, float size = 1) { restyle(&TextStyle::outline, TextOutline{color, size}); }
    void enableShadow(const TextShadow& shadow = {}) { restyle(&TextStyle::shadow, shadow); }
    void enableGlow(Color color) { restyle(&TextStyle::glow, color); }

    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment) { _verticalAlignment = alignment; }
    void setLineSpacing(float spacing);

    /// The room that the lines take.
    Size getTextSize() const { return _layout.getSize(); }
    float getLineHeight() const { return lineHeightOf(_style); }
    size_t getLineCount() const { return _layout.getLineCount(); }

protected:
    Lettering() = default;
    virtual ~Lettering() = default;

    /// Adds what is to be shown to an empty layout; the string, unless overridden.
    virtual void compose(TextLayout& layout) const;
    virtual void onLaidOut() = 0;

    void layOut();
    /// 0 for no wrapping.
    void setWrapWidth(float width);
    const TextLayout& getTextLayout() const { return _layout; }
    /// Where the layout's top left corner lies when the text is aligned in `box`.
    Vec2 getTextOrigin(Size box) const;
    void drawText(DrawList& list, Vec2 origin, const Affine& transform, Color tint);

private:
    template <class Field, class Value>
    void restyle(Field TextStyle::*field, const Value& value) {
        TextStyle style = _style;
        style.*field = value;
        setStyle(style);
    }
    template <class T>
    void change(T& setting, const T& value);

    std::string _string;
    TextStyle _style;
    TextFlow _flow;
    TextVAlignment _verticalAlignment = TextVAlignment::Top;
    TextLayout _layout;
    TextMesh _mesh;
};

}  // namespace engine
