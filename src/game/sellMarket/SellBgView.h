// The market window: a dimmed full screen with the buy, sell and my-listings tabs. Each opening builds the tab that it
// shows, and every other tab the first time that it is chosen; afterwards the tabs are only hidden and shown.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/WindowTabs.h"
#include "game/sellMarket/SellMarketModel.h"

namespace game {

class BuyMarketView;

struct SellBgParam {
    int tab = 1;
    std::optional<MarketLink> link;
};

class SellBgView final : public WithParam<BaseView, SellBgParam> {
public:
    void selectedTag(int tab, const std::optional<MarketLink>& link = {});

    /// The buy tab if built during this opening; null otherwise. The tabs redraw on the market's events.
    BuyMarketView* getBuyMarketView() const;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void addView(int tab, const std::optional<MarketLink>& link);
    UITemplate& makePage(int tab, const std::optional<MarketLink>& link);

    WindowTabs _pages;
};

}  // namespace game
