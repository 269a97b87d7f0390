// A widget that shows a string in one style. Given a size, it wraps the text at that width and aligns it within, and
// given a line cap too, shows no more lines than that. Given a field width instead, it stays on its line and shows no
// more than fits. Either ends what it cuts with "…".
#pragma once

#include "engine/text/Lettering.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text final : public Widget, public Lettering {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {});

    void setContentSize(Size size) override;
    /// 0 for any width. `getString` still gives the whole string.
    void setFieldWidth(float width);
    float getFieldWidth() const { return _fieldWidth; }
    /// The most lines that a text of a given size wraps into; 0 for any number.
    void setLineCap(int lines);

private:
    void compose(TextLayout& layout) const override;
    void fit();
    void onLaidOut() override { fit(); }
    void onSizeChanged() override { fit(); }
    void draw(DrawList& list, const DrawState& state) override;

    float _fieldWidth = 0;
    size_t _lineCap = 0;
};

}  // namespace engine
