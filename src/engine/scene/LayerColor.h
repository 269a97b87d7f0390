// A rectangle of the node's own colour and opacity, by default as large as the screen.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class LayerColor : public Node {
public:
    /// Its children keep their own colour and opacity.
    explicit LayerColor(Color color, Size size = kDesignSize);

protected:
    void draw(DrawList& list, const DrawState& state) override;
};

}  // namespace engine
