// A bar that shows a share of its picture.
#pragma once

#include "engine/action/Action.h"
#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class LoadingBar : public Widget {
public:
    /// The end that the bar fills from: as its share falls, a bar that fills from the bottom empties from the top.
    enum class Direction { LEFT, RIGHT, BOTTOM, TOP };

    void loadCSprite(std::string_view sheet, std::string_view frame);
    /// A nine-sliced bar keeps both its ends as it shrinks; a plain one is cut off.
    void setScale9Enabled(bool enabled) { _picture.nineSlice = enabled; }
    void setCapInsets(Insets insets) { _picture.insets = insets; }
    const Picture& getPicture() const { return _picture; }
    void setDirection(Direction direction) { _direction = direction; }

    /// Limited to 0 to 100; the result of 0 / 0 counts as 0.
    void setPercent(double percent) { _percent = percent > 0 ? static_cast<float>(std::min(percent, 100.0)) : 0; }
    float getPercent() const { return _percent; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Picture _picture;
    Direction _direction = Direction::LEFT;
    float _percent = 100;
};

namespace action {

/// Brings a `LoadingBar`'s share from wherever it stands to `percent`; on any other node it fails as it starts.
ActionPtr percentTo(double seconds, float percent);

}  // namespace action
}  // namespace engine
