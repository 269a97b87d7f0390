/*
 * Loads a frame and takes the widget's natural size from it.
 */
#include "engine/ui/ImageView.h"

namespace engine {

void ImageView::loadCSprite(std::string_view sheet, std::string_view frame) {
    _picture.load(sheet, frame);
    setNaturalSize(_picture.getSize());
}

}  // namespace engine
