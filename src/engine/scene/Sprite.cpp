#include "engine/scene/Sprite.h"

namespace engine {

void Sprite::loadCSprite(std::string_view sheet, std::string_view frameName) {
    _picture.load(sheet, frameName);
    fitFrame();
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    _picture.setFrame(std::move(frame));
    fitFrame();
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    _picture.draw(list, {{}, getContentSize()}, state.transform, state.color);
}

void Sprite::fitFrame() {
    // A nine-slice that has been given a size keeps it.
    if (!_picture.nineSlice || getContentSize().empty()) setContentSize(_picture.getSize());
}

}  // namespace engine
