/*
 * Keeps its own copy of a frame and draws it into a rectangle, with flips folded into the
 * transform.
 */
#include "engine/render/Picture.h"

#include "engine/render/DrawList.h"
#include "engine/sheet/SheetLoader.h"

namespace engine {

bool Picture::load(std::string_view sheet, std::string_view frameName) {
    const SpriteFrame* frame = frameName.empty() ? nullptr : SheetLoader::instance->requireFrame(sheet, frameName);
    _frame = frame ? *frame : SpriteFrame{};
    // The request is remembered even when the frame was not found.
    _sheetPath = sheet;
    _frameName = frameName;
    return frame != nullptr;
}

void Picture::setFrame(SpriteFrame frame) {
    _frame = std::move(frame);
    _sheetPath.clear();
    _frameName.clear();
}

void Picture::draw(DrawList& list, const Rect& rect, const Affine& transform, Color color) const {
    Affine placed = transform;
    // Mirrors about the middle of `rect`, which therefore stays in place: between 10 and 30, x =
    // 10 goes to 40 - 10 = 30.
    if (flippedX) placed = placed * Affine{.a = -1, .tx = rect.minX() + rect.maxX()};
    if (flippedY) placed = placed * Affine{.d = -1, .ty = rect.minY() + rect.maxY()};

    const Paint paint{color, blend, grey};
    // At the frame's own size the borders need no protection, so one quad does.
    if (nineSlice && rect.size != _frame.size) {
        list.nineSlice(_frame, borders(), rect, placed, paint);
    } else {
        list.frame(_frame, rect, placed, paint);
    }
}

Insets Picture::borders() const {
    if (insets) return *insets;
    if (_frame.insets != Insets{}) return _frame.insets;
    const Size third = _frame.size * (1.f / 3);
    return {third.width, third.height, third.width, third.height};
}

}  // namespace engine
