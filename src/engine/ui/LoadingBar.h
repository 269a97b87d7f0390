// A bar that shows a share of its picture.
#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class LoadingBar : public Widget {
public:
    /// The end that the bar fills from.
    enum class Direction { LEFT, RIGHT };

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

}  // namespace engine
