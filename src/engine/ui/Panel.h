// A rectangle that holds other nodes, with an optional ground of colour or picture, and that can clip them.
#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    Panel();
    explicit Panel(Size size);

    /// The colour's alpha is the ground's opacity. A panel starts with no ground.
    void setBackGroundColor(Color color) { setBackGroundGradient(color, color); }
    /// `direction` points from `start` to `end`.
    void setBackGroundGradient(Color start, Color end, Vec2 direction = {0, -1});

    /// Stretched over the panel, above the colour.
    void loadBackGroundCSprite(std::string_view sheet, std::string_view frame) { _background.load(sheet, frame); }
    void setScale9Enabled(bool enabled) { _background.nineSlice = enabled; }
    void setCapInsets(Insets insets) { _background.insets = insets; }
    const Picture& getPicture() const { return _background; }

    /// What lies outside the panel is then neither drawn nor touched.
    void setClippingEnabled(bool enabled) { _clips = enabled; }
    bool isClippingEnabled() const { return _clips; }

protected:
    void draw(DrawList& list, const DrawState& state) override;
    void drawTree(DrawList& list, const DrawState& state) override;
    bool admitsTouchAt(Vec2 screenPoint) const override;

private:
    struct Ground {
        Color start;
        Color end;
        Vec2 direction;
    };

    void drawGround(DrawList& list, const DrawState& state) const;

    std::optional<Ground> _ground;
    Picture _background;
    bool _clips = false;
};

}  // namespace engine
