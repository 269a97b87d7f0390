#include "game/sysSet/SysLockView.h"

#include "engine/ui/Slider.h"

namespace game {

void SysLockView::init() {
    _uiPath = "src/data/ui/sysSet/SysLockView";
    setLayer(sys::Layer::SCENE_LOCK);
    on("startUnlock", &SysLockView::startUnlock);
}

void SysLockView::startUnlock(engine::Widget& sender, engine::WidgetEvent event) {
    auto& bar = engine::checkedCast<engine::Slider>(sender);
    // Reaching the mark unlocks at once, even before the finger lifts.
    if (bar.getPercent() >= kUnlockAt) {
        close();
        return;
    }
    // A press starts from the left end, and a release short of the mark snaps back; a cancel leaves the knob.
    if (event == engine::WidgetEvent::SLIDE_BEGAN || event == engine::WidgetEvent::SLIDE_ENDED) bar.setPercent(0);
}

}  // namespace game
