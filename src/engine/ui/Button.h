// A picture with a title, to be clicked. Without a pressed frame it swells under the finger; without a disabled frame
// it turns grey.
#pragma once

#include "engine/render/Picture.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
public:
    Button() { setTouchEnabled(true); }

    /// Gives the button its size, unless it has been given one.
    void loadCSpriteNormal(std::string_view sheet, std::string_view frame);
    void loadCSpritePressed(std::string_view sheet, std::string_view frame);
    void loadCSpriteDisabled(std::string_view sheet, std::string_view frame);
    void setScale9Enabled(bool enabled);
    void setCapInsets(Insets insets);
    /// The picture that shows now.
    const Picture& getPicture() const { return _pictures[getShownLook()]; }
    /// A child as large as the button, visible while the normal frame is: what is added to it belongs to that frame.
    Node& getRendererNormal();

    /// A latched button keeps its pressed frame and title colour, as a chosen tab does.
    void setLatched(bool latched);
    bool isLatched() const { return _latched; }
    /// By how much the button swells for want of a pressed frame; 0 for not at all.
    void setZoomScale(float zoom) { _zoom = zoom; }

    void setTitleText(std::string_view text);
    std::string getTitleText() const { return _title ? _title->getString() : std::string(); }
    void setTitleFontName(std::string_view path) { getTitleRenderer().setFontName(path); }
    void setTitleFontSize(float size);
    void setTitleColor(Color color) { setTitleColorOf(Normal, color); }
    void setPressedTitleColor(Color color) { setTitleColorOf(Pressed, color); }
    void setDisabledTitleColor(Color color) { setTitleColorOf(Disabled, color); }
    /// From the button's centre.
    void setTitleOffset(Vec2 offset);
    /// The title's label, for outlines and the like; its colour and position are the button's to set.
    Label& getTitleRenderer();

protected:
    void draw(DrawList& list, const DrawState& state) override;
    void drawTree(DrawList& list, const DrawState& state) override;
    void onLookChanged() override;
    void onSizeChanged() override;

private:
    enum Look : size_t { Normal, Pressed, Disabled, LookCount };

    Look getLook() const;
    /// The look whose picture shows: the normal one stands in for those that are missing.
    Look getShownLook() const { return _pictures[getLook()].empty() ? Normal : getLook(); }
    void setTitleColorOf(Look look, Color color);
    void updateNaturalSize();

    std::array<Picture, LookCount> _pictures;
    std::array<std::optional<Color>, LookCount> _titleColors;
    Handle<Label> _title;
    Handle<Node> _normalRenderer;
    Vec2 _titleOffset;
    float _zoom = 0.06f;
    bool _latched = false;
};

}  // namespace engine
