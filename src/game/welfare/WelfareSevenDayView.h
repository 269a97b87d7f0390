// The seven days of login rewards: day n can be claimed once the server's count of login days reaches n, each day
// once. The window shows, for the selected day, its showcase, its power, its caption, its five rewards and the claim
// button or the stamp of a claimed day.
#pragma once

#include "game/base/BaseView.h"
#include "game/tools/Showcase.h"
#include "util/tools/TapGuard.h"

namespace game {

class WelfareSevenDayView final : public BaseView {
public:
    /// The day selected now, 1 to 7, or 0 before the first opening.
    int selectedDay() const { return _day; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    /// The first day not claimed yet, at every opening and every new record.
    void pickDay();
    void select(int day);
    void drawDay();
    void onClickHandler(engine::Widget& picture);
    void rewardClickHandler();

    int _day = 0;
    Showcase _showcase;
    /// The button stays usable until the next record: a double tap sends one claim.
    util::TapGuard _taps;
};

}  // namespace game
