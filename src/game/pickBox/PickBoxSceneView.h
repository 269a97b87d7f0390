// The box pick-up's panel in place of the task list: the boxes picked of those allowed, the event's time left, what
// one box and what all of them give, and, at the top, the seconds of the countdown that the server sets.
#pragma once

#include "game/common/SceneEventHud.h"
#include "util/tools/Countdown.h"
#include "util/tools/SlidingPanel.h"

namespace game {

class PickBoxSceneView final : public SceneEventPanel {
public:
    /// The boxes picked of those allowed, once a progress is held.
    void updataProcess();
    /// Starts the countdown to the controller's time again, or hides its plate for none.
    void setTime();
    void showInfo() { _slide.slideIn(); }
    void hideInfo() { _slide.slideOut(); }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void setData();
    void removeActTimer() { _actTime.stop(); }
    void removeFlushTimer() { _flushTime.stop(); }

    util::SlidingPanel _slide;
    util::Countdown _actTime{scope()};
    util::Countdown _flushTime{scope()};
};

}  // namespace game
