// A bar with a ball that the player drags along it. It reports `SLIDE_BEGAN`, `PERCENT_CHANGED` and `SLIDE_ENDED`, or
// `SLIDE_CANCELED` when the touch is taken away, for the player's changes only. A touch on the track moves the ball
// there, unless the slider is held by its ball only, as a slide-to-unlock knob is, so that a tap cannot jump it.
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
    /// Whether a touch must start on the ball; once it has, the drag follows the finger anywhere.
    void setBallOnly(bool ballOnly) { _ballOnly = ballOnly; }

protected:
    void draw(DrawList& list, const DrawState& state) override;
    void onTouch(const Touch& touch) override;
    Rect getTouchBounds() const override;
    bool holdsStrayTouch() const override { return true; }

private:
    Rect ballBounds() const;

    Picture _track;
    Picture _ball;
    bool _ballOnly = false;
};

}  // namespace engine
