// A cell of the month's sign-in calendar: the reward of one sign-in, its number, and on today's cell the sign-in
// button or, once signed, the button of the day's second claim.
#pragma once

#include "data/cfg/WelfareSigninData.h"
#include "game/base/UITemplate.h"
#include "util/tools/TapGuard.h"

namespace game {

class WelfareModel;

/// The calendar cell of today's sign-in; without a daily record, nothing is signed and it is cell 1.
int todaySignCell(const WelfareModel& model);

class SignItem final : public UITemplate {
public:
    /// Binds a row of the calendar's table and draws the whole cell.
    void setData(const config::WelfareSignDayRow& row);
    using UITemplate::setVisible;
    void setVisible(bool visible) { root().setVisible(visible); }
    int days() const { return _days; }

private:
    void init() override;
    void openViewCallBack() override;
    void draw();
    /// Only today's cell draws again; the others keep their look until the page shows again.
    void onSignInfoUpdate();
    void signOnClick();
    void signAgainOnClick();

    int _days = 0;
    /// Nothing is disabled while a claim is out: a double tap sends one.
    util::TapGuard _taps;
};

}  // namespace game
