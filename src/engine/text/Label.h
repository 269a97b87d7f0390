// A node that shows a string in one style. It is as large as its text and anchored at its centre.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Lettering.h"

namespace engine {

class Label final : public Node, public Lettering {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    /// Wraps the text at the width and aligns it within the size. A side that is 0 follows the text.
    void setDimensions(Size dimensions);

private:
    void onLaidOut() override;
    void draw(DrawList& list, const DrawState& state) override;

    Size _dimensions;
};

}  // namespace engine
