// A node that shows one frame. It is anchored at its centre, and takes the size of each frame it is given.
#pragma once

#include <string_view>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite() { setAnchorPoint(kAnchorCenter); }
    Sprite(std::string_view sheet, std::string_view frameName) : Sprite() { loadCSprite(sheet, frameName); }

    void loadCSprite(std::string_view sheet, std::string_view frameName);
    /// `{}` shows nothing.
    void setSpriteFrame(SpriteFrame frame);
    const SpriteFrame& getSpriteFrame() const { return _picture.getFrame(); }
    /// Shows another part of the present frame's texture: in its pixels, y downwards.
    void setTextureRect(const Rect& source) { setSpriteFrame(SpriteFrame::cut(getSpriteFrame().texture, source)); }

    void setGrey(bool grey) { _picture.grey = grey; }
    void setBlendFunc(BlendFunc blend) { _picture.blend = blend; }
    /// For the nine-slice, and for flips that leave the children as they are.
    Picture& getPicture() { return _picture; }
    const Picture& getPicture() const { return _picture; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    void fitFrame();

    Picture _picture;
};

}  // namespace engine
