// A label whose characters are the cells of a picture, such as lettered digits.
#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture cut into equal cells, left to right and then downwards, for consecutive ASCII characters; the last cells
/// may serve characters outside that run, such as the point of a decimal number.
struct CharMap {
    std::string_view image;
    Size cell;
    char firstCharacter = '0';
    std::string_view lastCells;  ///< The characters of the picture's last cells, in order: "." for a point after "9".
};

class TextAtlas final : public Widget {
public:
    TextAtlas() = default;
    TextAtlas(std::string_view text, const CharMap& map);

    void setCharMap(const CharMap& map);
    /// A character that has no cell leaves a gap.
    void setString(std::string_view text);
    const std::string& getString() const { return _string; }

private:
    void fit();
    void draw(DrawList& list, const DrawState& state) override;

    std::string _string;
    SpriteFrame _image;
    Size _cell;
    char _firstCharacter = '0';
    std::string _lastCells;
};

}  // namespace engine
