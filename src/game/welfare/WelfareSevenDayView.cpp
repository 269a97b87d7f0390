/*
 * Draws the login reward window from the model's day states and the config table's rows. Opening
 * resets the seven tabs and calls `pickDay`, which reads the states and hands the chosen day to
 * `select`; that moves the highlight and has `drawDay` fill the rest from `_day`. A tapped tab
 * goes straight to `select`. A claim only sends the request: the window changes when the model's
 * event runs `pickDay` again.
 */
#include "game/welfare/WelfareSevenDayView.h"

#include <fmt/format.h>

#include "data/cfg/WelfareSevenData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/common/ClaimRow.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/common/RewardCells.h"
#include "game/welfare/SevenDayRules.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareEvent.h"

namespace game {
namespace {

constexpr std::string_view kWelfareSevenDayViewSheet = "res/newui/welfare.csprite";

// Days count from 1 and table rows from 0, so day 3 reads index 2. The bound is the table's own
// size, not `kDays`; a day without a row gives null, which callers must handle.
const config::WelfareSevenRow* rowOf(int day) {
    const auto& days = config::WelfareSevenData.DATA1;
    return day >= 1 && day <= std::ssize(days) ? &days[static_cast<size_t>(day - 1)] : nullptr;
}

const WelfareWindowRegistration<WelfareSevenDayView> kWindow(WelfareWindow::SevenDays);

int stateOf(int day) {
    return WelfareCtrl::instance->getModel().isRewardDay(day);
}

}  // namespace

void WelfareSevenDayView::init() {
    _uiPath = "src/data/ui/welfare/WelfareSevenDayPanel";
    ignore("blockTouch");
    on("closeButtonOnClick", [this] { close(); });
    on("rewardClickHandler", &WelfareSevenDayView::rewardClickHandler);
    on("onClickHandler", &WelfareSevenDayView::onClickHandler);
}

void WelfareSevenDayView::openViewCallBack() {
    // Every tab starts unselected, because `select` only touches the tab it leaves and the one it
    // enters.
    for (int day = 1; day <= seven_day::kDays; ++day) {
        setVisible(fmt::format("normal_{}", day), true);
        setVisible(fmt::format("select_{}", day), false);
        auto& cell = nested<GameItem>(fmt::format("show_{}", day));
        const config::WelfareSevenRow* row = rowOf(day);
        // A tap on the cell selects the tab.
        cell.setTouchEnabled(false);
        if (row && !row->show.empty()) {
            cell.setData(ItemInfo(row->show.front()));
        } else {
            cell.clearData();
        }
    }
    listen(WelfareEvent::SEVEN_DAY_BTN_SHOW, &WelfareSevenDayView::pickDay);
    pickDay();
}

void WelfareSevenDayView::closeViewCallBack() {
    _showcase.clear();
}

void WelfareSevenDayView::pickDay() {
    // Indexed from 0: the state of day 1 is in `states[0]`.
    std::array<int, seven_day::kDays> states{};
    for (int day = 1; day <= seven_day::kDays; ++day) {
        states[static_cast<size_t>(day - 1)] = stateOf(day);
        // A claimed day says so on its tab too, whichever day is shown.
        setVisible(fmt::format("got_{}", day), stateOf(day) == WelfareModel::kClaimedDay);
    }
    // The rule also gets the day selected so far, which is 0 at the first opening.
    select(seven_day::pickDay(states, _day));
}

void WelfareSevenDayView::select(int day) {
    // At the first opening `_day` is 0 and there is no tab to restore. Restoring the old tab
    // before marking the new one also lets the same day be selected again: its highlight goes off,
    // then on, and the day is redrawn with its new state.
    if (_day >= 1 && _day <= seven_day::kDays) {
        setVisible(fmt::format("normal_{}", _day), true);
        setVisible(fmt::format("select_{}", _day), false);
    }
    // Set before `drawDay`, which takes the day from here.
    _day = day;
    setVisible(fmt::format("normal_{}", _day), false);
    setVisible(fmt::format("select_{}", _day), true);
    drawDay();
}

void WelfareSevenDayView::onClickHandler(engine::Widget& picture) {
    // The day number is the tag of the tapped widget in the layout. The shown day and tags outside
    // 1 to 7 are ignored.
    const int day = picture.getTag();
    if (day == _day || day < 1 || day > seven_day::kDays) return;
    select(day);
}

void WelfareSevenDayView::drawDay() {
    const config::WelfareSevenRow* row = rowOf(_day);
    // A day without a row is drawn with no rewards, so that those of the day shown before do not
    // stay.
    showRewardCells(*this, row ? row->gain : config::Gains{}, {.keepPlaces = true, .fullSizeCounts = true});

    const int state = stateOf(_day);
    // Two flags carry three cases: claimed, claimable, and neither, which is a day still locked,
    // with its button dimmed.
    showClaimState(*this, claimStateOf(state == WelfareModel::kClaimedDay, state == WelfareModel::kClaimableDay),
                   {.button = "rewardBtn", .stamp = "gotImg", .locked = ClaimRowParts::Locked::Dimmed, .dot = false});
    image("dayImg").loadCSprite(kWelfareSevenDayViewSheet, fmt::format("Day{}.png", _day));

    engine::Node& modelHolder = node("modelNode");
    // Cleared before the row is tested, so that a day without a row does not keep the last day's
    // showcase.
    _showcase.clear();
    if (row) {
        const seven_day::DayShowcase shown = seven_day::showcaseOf(_day, *row, modelHolder.getPosition());
        // An effect hangs on a node of its own; anything else goes on the model's node, whose
        // position the rule was given.
        _showcase.show(shown.isEffect ? node("effectNode") : modelHolder, shown.record);
    }

    auto& power = nested<CommonPower>("power");
    const int64_t number = row ? seven_day::powerOf(*row) : 0;
    // Without a row, or with a power of 0, the whole number is hidden.
    power.setVisible(number > 0);
    if (number > 0) power.setNum(number);
}

void WelfareSevenDayView::rewardClickHandler() {
    // The state is read again at the tap, as it may have changed since the drawing. It is tested
    // first, so that a tap on a day that cannot be claimed does not reach the tap guard.
    if (stateOf(_day) != WelfareModel::kClaimableDay || !_taps.pass(_day)) return;
    WelfareCtrl::instance->sendReceive(WelfareLine::kSevenDays, _day);
}

}  // namespace game
