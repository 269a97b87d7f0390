/*
 * Draws a string as up to one quad per byte, each cut from a grid of equal cells in a picture.
 * Changing the map or the string sets the natural size again, and draw works out the grid from the
 * picture's size.
 */
#include "engine/ui/TextAtlas.h"

#include "engine/render/DrawList.h"
#include "engine/sheet/SheetLoader.h"

namespace engine {

TextAtlas::TextAtlas(std::string_view text, const CharMap& map) : _string(text) {
    setCharMap(map);
}

void TextAtlas::setCharMap(const CharMap& map) {
    const SpriteFrame* image = SheetLoader::instance->requireFrame(map.image, "default");
    _image = image ? *image : SpriteFrame{};
    _cell = map.cell;
    _firstCharacter = map.firstCharacter;
    _lastCells = map.lastCells;
    fit();
}

void TextAtlas::setString(std::string_view text) {
    _string = text;
    fit();
}

void TextAtlas::fit() {
    setNaturalSize({_cell.width * static_cast<float>(_string.size()), _cell.height});
}

void TextAtlas::draw(DrawList& list, const DrawState& state) {
    if (_image.empty() || _cell.empty()) return;
    const int columns = static_cast<int>(_image.size.width / _cell.width);
    const int rows = static_cast<int>(_image.size.height / _cell.height);
    const int cells = columns * rows;
    const int runCells = cells - static_cast<int>(_lastCells.size());
    Vec2 pen;
    for (const char character : _string) {
        const size_t last = _lastCells.find(character);
        const int index = last != std::string::npos ? runCells + static_cast<int>(last) : character - _firstCharacter;
        // The last cells answer only to their own characters: of 12 cells with one kept for a
        // point, the run may use 0 to 10 and the point takes 11. A picture smaller than a cell has
        // 0 cells, so this also keeps the modulo from dividing by zero.
        if (index >= 0 && index < cells && (last != std::string::npos || index < runCells)) {
            // Rows count down from the top while y grows upwards: with 5 columns, index 7 is
            // column 2 of the second row.
            const Vec2 corner = _cell.at({index % columns, -(index / columns + 1)}) + Vec2{0, _image.size.height};
            list.quad(*_image.texture, _image.sourceOf({corner, _cell}), {pen, _cell}, state.transform,
                      {.color = state.color, .grey = isGrey()});
        }
        pen.x += _cell.width;
    }
}

}  // namespace engine
