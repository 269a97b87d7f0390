// The daily specials' page of the opening halls: each day's three packs side by side, the first claimed for free and
// the other two bought through the channel's payment, each with its price and, once taken, its sold-out stamp; and the
// time left of the event. The server decides every claim and purchase; the page redraws on every red-dot check.
#pragma once

#include "game/openActivity/OpeningPage.h"

namespace game {

class DailyWelfareView final : public OpeningPage {
public:
    void show() override;
    /// Fills or refreshes the three columns.
    void setData();
    /// Whether the day's offer of that type is taken, as the event's data and later claim results say.
    bool checkIsBuy(int type) const;

private:
    void init() override;
    void openViewCallBack() override;

    void onBuyClick_1();
    void onBuyClick_2();
    void onBuyClick_3();
    /// Pays the recharge tier of the day's row in that column; a column without a row or a tier is hidden.
    void payColumn(int column);
};

}  // namespace game
