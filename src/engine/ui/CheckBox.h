// A box that a click ticks and unticks. It reports `SELECTED` and `UNSELECTED` for the player's changes only.
#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class CheckBox : public Widget {
public:
    CheckBox() { setTouchEnabled(true); }

    void loadCSpriteBackGround(std::string_view sheet, std::string_view frame);
    /// Shown while the box is pressed.
    void loadCSpriteBackGroundSelected(std::string_view sheet, std::string_view frame) { _pressed.load(sheet, frame); }
    void loadCSpriteBackGroundDisabled(std::string_view sheet, std::string_view frame) { _disabled.load(sheet, frame); }
    /// The tick.
    void loadCSpriteFrontCross(std::string_view sheet, std::string_view frame) { _cross.load(sheet, frame); }
    void loadCSpriteFrontCrossDisabled(std::string_view sheet, std::string_view frame) {
        _disabledCross.load(sheet, frame);
    }

    void setSelected(bool selected) { _selected = selected; }
    bool isSelected() const { return _selected; }

protected:
    void draw(DrawList& list, const DrawState& state) override;
    void onTouch(const Touch& touch) override;

private:
    /// Centred, and scaled as the box is. `special` stands in for `usual` when it is wanted and there is one.
    void drawLayer(DrawList& list, const DrawState& state, Picture& usual, Picture* special);

    Picture _background;
    Picture _pressed;
    Picture _disabled;
    Picture _cross;
    Picture _disabledCross;
    bool _selected = false;
};

}  // namespace engine
