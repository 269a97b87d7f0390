// The investment plan's window: bought once for yuanbao, it pays a reward for everybody and one from VIP level 6 on
// each of seven days. Before the purchase it shows the price, the days' rewards for everybody, the time left and the
// buy button; after it a tab for each day with that day's two rewards and their claim buttons. It redraws from the
// activity model at each of the plan's updates, and closes itself when the event's time runs out.
#pragma once

#include <map>
#include <optional>

#include "game/base/BaseView.h"
#include "util/RichTextEx.h"
#include "util/tools/Countdown.h"

namespace config {
struct InvestPlanRow;
}

namespace engine {
class Widget;
}

namespace game {

struct InvestPlanState;

class InvestPlanView final : public BaseView {
public:
    /// The day shown, from 1; none before the first opening. It stays from one opening to the next.
    std::optional<int> selectedDay() const { return _curDay; }

private:
    /// A day's two rows; either may be missing from the table.
    struct DayRows {
        const config::InvestPlanRow* normal = nullptr;
        const config::InvestPlanRow* vip = nullptr;
    };

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void updateTimeTxt();
    /// Selects the earliest day with something left to claim, or keeps the day shown when none has.
    void changeTab();
    void showTab(int day, bool selected);
    void flush();
    void flushNotBuyLayer();
    void flushBuyLayer();
    void onClickHandler(engine::Widget& sender);
    void buyClickCallBack();
    void okCallBack();
    void normalBtnClick();
    void vipBtnClick();

    /// Whether the day still has a reward that the role may claim: everybody's, or from VIP 6 the VIP one.
    bool hasUnclaimed(int day) const;
    static bool isVip();

    int64_t _buyCount = 0;
    std::map<int, DayRows> _cfg;
    const InvestPlanState* _infoList = nullptr;
    std::optional<int> _curDay;
    int _normalId = 0;
    int _vipId = 0;
    bool _isFlushNotBuyLayer = false;
    engine::Handle<util::RichTextEx> _richTxt;
    util::Countdown _downTime{scope()};
};

}  // namespace game
