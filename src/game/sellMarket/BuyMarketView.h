// The market's buy tab: the category tree on the left and, on the right, the listings of the chosen category under
// the role's yuanbao and a refresh button that rests for a minute after each press.
#pragma once

#include "game/base/UITemplate.h"
#include "game/base/list/RecyclingList.h"
#include "game/sellMarket/SellItem.h"
#include "game/sellMarket/SellMarketModel.h"
#include "util/tools/Cooldown.h"

namespace util {
class BtnTree;
}

namespace game {

struct BuyMarketParam {
    int category = SellMarketModel::kFirstCategory;
};

class BuyMarketView final : public TemplateWith<BuyMarketParam> {
public:
    static constexpr int kFlushCd = 60;

    /// In the order given.
    void updateItemList(const MarketList& listings);
    void updateGold();
    void flushButtonOnClick();
    void btnTreeClick(int big, int small);
    void updateFlushBtnState();
    int index() const { return _index; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showBtnTree();

    int _index = SellMarketModel::kFirstCategory;
    std::optional<int> _shownIndex;  ///< The category whose list shows, none before the first.
    engine::Handle<util::BtnTree> _btnTree;
    engine::Handle<util::RecyclingList<SellItem>> listReward;
    util::CooldownTitle _flushCooldown{scope()};
};

}  // namespace game
