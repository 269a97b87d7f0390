/*
 * Draws the map state that the overlay passes to setData. Every state redraws the monster figure
 * and the time row, which shows a running countdown, a fixed word or, during a wave, gives way to
 * another label. The first state of an opening goes further: it fills the rewards from the event's
 * description and slides the panel in. Closing stops the countdown and clears the flag that marks
 * this first state.
 */
#include "game/operateActivity/timeMap/ShenShouValleyInfoView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/common/RewardCells.h"
#include "game/fuben/info/FuBenInfoFrame.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperatePage.h"
#include "sys/Time.h"

namespace game {
namespace {

const TemplateRegistration<ShenShouValleyInfoView> kTemplate("game/operateActivity/ShenShouInfoView");

/// The time row's word for no wave to come.
constexpr int kNone = 314;
constexpr double kSlideSeconds = 0.1;

}  // namespace

void ShenShouValleyInfoView::init() {
    _uiPath = "src/data/ui/operateActivity/ShenShouInfoView";
    on("showInfo", &ShenShouValleyInfoView::showInfo);
    on("hideInfo", &ShenShouValleyInfoView::hideInfo);
}

void ShenShouValleyInfoView::openViewCallBack() {
    engine::Node& panel = root();
    _size = panel.getContentSize();
    // The hidden place depends on the measured width, so the size is read first: a panel 300 wide
    // rests at x = -300, y = 357.
    _slide.attach(panel, {.seconds = kSlideSeconds,
                          .shownAt = kShownAt,
                          .hiddenAt = engine::Vec2{kShownAt.x - _size.width, kShownAt.y},
                          .showButton = node("showBtn"),
                          .hideButton = node("hideBtn")});
    resetInfoPos();
}

void ShenShouValleyInfoView::closeViewCallBack() {
    removeTimer();
    _isSetData = false;
}

void ShenShouValleyInfoView::resetInfoPos() {
    _slide.placeOut();
}

void ShenShouValleyInfoView::showInfo() {
    // The flag is set by the first state, so the show tab gives a notice until then.
    if (!_isSetData) return fuben_info::noticeNothingYet();
    _slide.slideIn();
}

void ShenShouValleyInfoView::hideInfo() {
    _slide.slideOut();
}

void ShenShouValleyInfoView::setData(const proto::U30813& state) {
    setText("monsterNumText", std::to_string(state.mon));
    // The previous countdown is stopped before the row is redrawn, or it could write over the text
    // set below.
    removeTimer();
    setVisible("flushTime", true);
    setVisible("timeText", true);
    setVisible("flushDesc", false);
    engine::Text& time = text("timeText");
    switch (state.type) {
        case proto::U30813::kWaveOn:
            setVisible("flushTime", false);
            setVisible("timeText", false);
            setVisible("flushDesc", true);
            break;
        case proto::U30813::kWaiting:
            // A time equal to the server's counts as past, so a countdown starts with at least a
            // second to run.
            if (static_cast<int64_t>(state.time) <= sys::Time::instance->getServerTime()) {
                time.setString(config::lang[kNone]);
            } else {
                _countdown.toServerTime(state.time, util::Countdown::clockInto(time), {}, {.keepsLastDrawn = true});
            }
            break;
        default: time.setString(config::lang[kNone]); break;
    }

    // Later states end here, so a panel that the player has slid out stays out.
    if (_isSetData) return;
    _isSetData = true;
    const proto::U30852* config = OperateActivityCtrl::instance->model().getShenShouCfgData(state.act_id);
    if (!config) return;
    showItemCells(*this, itemsOf(config->monster_gain), {.keepPlaces = true, .fullSizeCounts = true});
    showInfo();
}

}  // namespace game
