// A widget that shows a string in one style. Given a size, it wraps the text at that width and aligns it within.
#pragma once

#include "engine/text/Lettering.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text final : public Widget, public Lettering {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {});

    void setContentSize(Size size) override;

private:
    void fit();
    void onLaidOut() override { fit(); }
    void onSizeChanged() override { fit(); }
    void draw(DrawList& list, const DrawState& state) override;
};

}  // namespace engine
