#include "engine/ui/LoadingBar.h"

#include "engine/render/DrawList.h"

namespace engine {

void LoadingBar::loadCSprite(std::string_view sheet, std::string_view frame) {
    _picture.load(sheet, frame);
    setNaturalSize(_picture.getSize());
}

void LoadingBar::draw(DrawList& list, const DrawState& state) {
    const Size size = getContentSize();
    const float width = size.width * _percent / 100;
    const Rect filled{{_direction == Direction::LEFT ? 0 : size.width - width, 0}, {width, size.height}};
    if (filled.size.empty()) return;
    if (_picture.nineSlice || filled.size == size) return drawPicture(list, state, _picture, false, filled);

    list.pushClip(filled, state.transform);
    drawPicture(list, state, _picture);
    list.popClip();
}

}  // namespace engine
