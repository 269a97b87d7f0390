/*
 * Runs a countdown that closes the view at its end, and reports the opening under the marriage
 * function's id, as the hall does. Opened with a parameter, it also raises the full view flag and
 * stops the guide's tasks, and closing undoes both.
 */
#include "game/marry/MarryGuideView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "game/base/Hud.h"
#include "game/conceal/ConcealFlags.h"
#include "game/guide/GuideCtrl.h"
#include "game/guide/GuideTexts.h"
#include "game/marry/MarryCtrl.h"
#include "sys/EventManager.h"

namespace game {
namespace {

constexpr int kShownSeconds = 10;

}  // namespace

void MarryGuideView::init() {
    _uiPath = "src/data/ui/marry/MarryGuideUI";
    on("closeView", &MarryGuideView::close);
    // The dimmer only keeps touches from the world.
    ignore("blockTouch");
}

void MarryGuideView::openViewCallBack() {
    _countdown.fromSeconds(
        kShownSeconds,
        [this](int64_t left) {
            if (left > 0) setText("timeText", fmt::format("({}{})", left, config::lang[GuideTexts::kSeconds]));
        },
        guard(&MarryGuideView::close));
    _holdsTutorial = _param.has_value();
    if (_holdsTutorial) {
        concealFlags.FullViewOpen = true;
        if (GuideCtrl::instance) GuideCtrl::instance->setStopTask(true);
    }
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{.kind = MarryJump::kFunctionKind, .id = MarryJump::kMarryFunction});
}

void MarryGuideView::closeViewCallBack() {
    _countdown.stop();
    // Only an opening that took the hold may release it; otherwise closing would clear a flag that
    // this view never set.
    if (!_holdsTutorial) return;
    _holdsTutorial = false;
    concealFlags.FullViewOpen = false;
    if (GuideCtrl::instance) GuideCtrl::instance->setStopTask(false);
}

}  // namespace game
