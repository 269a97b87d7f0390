/*
 * Fills its content rectangle with the state's colour, which its children do not take on.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/DrawList.h"

namespace engine {

LayerColor::LayerColor(Color color, Size size) {
    setColor(color);
    // setColor keeps the old alpha, so it is set separately.
    setOpacity(color.a);
    setContentSize(size);
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
}

void LayerColor::draw(DrawList& list, const DrawState& state) {
    list.fill({{}, getContentSize()}, state.transform, state.color);
}

}  // namespace engine
