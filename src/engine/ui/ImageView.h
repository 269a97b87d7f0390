// A widget that shows one frame, stretched or nine-sliced to its size.
#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    ImageView() = default;
    ImageView(std::string_view sheet, std::string_view frame) { loadCSprite(sheet, frame); }

    void loadCSprite(std::string_view sheet, std::string_view frame);
    /// Shows a whole picture file.
    void loadTexture(std::string_view path) { loadCSprite(path, "default"); }
    void setScale9Enabled(bool enabled) { _picture.nineSlice = enabled; }
    void setCapInsets(Insets insets) { _picture.insets = insets; }
    void setBlendFunc(BlendFunc blend) { _picture.blend = blend; }
    const Picture& getPicture() const { return _picture; }

protected:
    void draw(DrawList& list, const DrawState& state) override { drawPicture(list, state, _picture); }

private:
    Picture _picture;
};

}  // namespace engine
