// The screen lock: a dark layer over the whole game that takes every touch, with a knob to slide to the right. The
// game goes on beneath it; only sliding the knob far enough, or losing the connection, takes it away.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class SysLockView final : public BaseView {
public:
    /// Percent of the slider's range at which the lock lets go.
    static constexpr float kUnlockAt = 90;

private:
    void init() override;
    void startUnlock(engine::Widget& sender, engine::WidgetEvent event);
};

}  // namespace game
