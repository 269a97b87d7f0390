// A bar with a ball that the player drags along it. It reports `SLIDE_BEGAN`, `PERCENT_CHANGED` and `SLIDE_ENDED`, or
// `SLIDE_CANCELED` when the touch is taken away, for the player's changes only.
#pragma once

#include "engine/ui/LoadingBar.h"

namespace engine {

class Slider : public LoadingBar {
public:
    Slider();

    /// The track, which gives the slider its size.
    void loadBarCSprite(std::string_view sheet, std::string_view frame);
    void loadProgressBarCSprite(std::string_view sheet, std::string_view frame);
    void loadSlidBallCSpriteNormal(std::string_view sheet, std::string_view frame) { _ball.load(sheet, frame); }

protected:
    void draw(DrawList& list, const DrawState& state) override;
    void onTouch(const Touch& touch) override;
    Rect getTouchBounds() const override;
    bool holdsStrayTouch() const override { return true; }

private:
    Picture _track;
    Picture _ball;
};

}  // namespace engine
