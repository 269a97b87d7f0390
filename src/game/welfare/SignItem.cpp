/*
 * Draws one cell of the sign-in calendar and sends its claims. Binding a row stores its day number
 * and reward; the look then follows from comparing that number with today's cell, which is worked
 * out afresh from the model at each drawing. A tap only sends a request with the cell's number and
 * changes nothing here, so the new look comes with the sign-in update event.
 */
#include "game/welfare/SignItem.h"

#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/base/Notices.h"
#include "game/common/GameItem.h"
#include "game/welfare/SignRules.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareEvent.h"
#include "game/welfare/WelfarePagesTexts.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
constexpr std::string_view kPlainFrame = "frame_4.png";
constexpr std::string_view kSignedFrame = "frame_6.png";

const WelfareModel& model() {
    return WelfareCtrl::instance->getModel();
}

}  // namespace

// With 4 signed records this gives cell 5 while today is unsigned, and cell 4 once today's own
// record is among them.
int todaySignCell(const WelfareModel& welfare) {
    const auto& daySign = welfare.getData().daySign;
    return sign_rules::todayCell(daySign ? static_cast<int>(daySign->his.size()) : 0, welfare.isCommonSign());
}

void SignItem::init() {
    _uiPath = "src/data/ui/welfare/SignItem";
    on("signOnClick", &SignItem::signOnClick);
    on("signAgainOnClick", &SignItem::signAgainOnClick);
}

void SignItem::openViewCallBack() {
    // A drag that starts on the reward scrolls the calendar; a tap opens its tip.
    nested<GameItem>("item").setSwallowTouches(false);
    listen(WelfareEvent::SIGN_INFO_UPDATE, &SignItem::onSignInfoUpdate);
}

void SignItem::setData(const config::WelfareSignDayRow& row) {
    _days = row.days;
    auto& cell = nested<GameItem>("item");
    if (row.normal_gain.empty()) {
        // A cell can be bound again, so a row without a reward has to clear what an earlier row
        // left.
        cell.clearData();
    } else {
        cell.setData(ItemInfo(row.normal_gain.front()));
    }
    setText("dayText", config::lang.format(WelfarePagesTexts::kCellDay, _days));
    draw();
}

void SignItem::draw() {
    const WelfareModel& welfare = model();
    const int today = todaySignCell(welfare);
    const sign_rules::CellLook look = sign_rules::cellLook(
        _days, today,
        {.signedToday = welfare.isCommonSign(), .secondOpen = welfare.isPay(), .secondTaken = welfare.isPaySign()},
        welfare.isDaySign(_days));
    engine::Node& sign = node("signBtn");
    sign.setVisible(look.signButton);
    util::Tools::addRedPoint(sign, look.signButton);
    engine::Node& again = node("againBtn");
    again.setVisible(look.againButton);
    util::Tools::addRedPoint(again, look.againDot);
    setVisible("tick", look.tick);
    image("frame").loadCSprite(kCommonSheet, look.tick ? kSignedFrame : kPlainFrame);
}

void SignItem::onSignInfoUpdate() {
    // Signing does not move today's cell: 4 records and unsigned give 5, and 5 records and signed
    // give 5 again, so the cell that was tapped is the one that draws.
    if (_days == todaySignCell(model())) draw();
}

void SignItem::signOnClick() {
    if (!_taps.pass(WelfareLine::kDaySign)) return;
    WelfareCtrl::instance->sendReceive(WelfareLine::kDaySign, _days);
}

void SignItem::signAgainOnClick() {
    // Checked before the tap guard, so a tap that only brings up the notice does not use up a
    // pass.
    if (!model().isPay()) return showNotice(WelfarePagesTexts::kSecondNotOpen);
    if (!_taps.pass(WelfareLine::kPaySign)) return;
    WelfareCtrl::instance->sendReceive(WelfareLine::kPaySign, _days);
}

}  // namespace game
