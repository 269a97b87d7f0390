// The shop: keeps the goods lists that the server pushes for every shop, sends purchases and hands their results on,
// keeps the point shops' red dots, and serves the quick purchase that any feature opens when the player lacks an item.
#pragma once

#include <optional>

#include "game/base/BaseCtrl.h"
#include "game/shop/ShopRules.h"

namespace game {

/// A caller fills the first three; the controller adds what the shops ask, so build a fresh one for each call.
struct QuickPurchaseRequest {
    int itemId = 0;
    int64_t num = 0;     ///< Wanted in all.
    int64_t hasNum = 0;  ///< Held.
    std::optional<QuickPriceRow> sycee;
    std::optional<QuickPriceRow> bindSycee;
    /// The advancement line that asked, on the panel's path.
    std::optional<int> advanceType;

    int64_t need() const { return num - hasNum; }
};

struct SimplePurchaseRequest {
    int base_id = 0;
    int64_t cost = 0;  ///< Of one, in gold.
    int64_t max_num = 1;
};

class ShopCtrl final : public BaseCtrl<ShopCtrl> {
public:
    /// Opens the shop window on a shop type, or on the first tab when none is given.
    void openView(std::optional<int> type = {});
    /// Null until the server has sent that shop's list.
    const std::vector<proto::ShopGoodsEntry>* getStroageData(int type) const;
    const ShopLists& getStroageData() const { return _stroageData; }
    void sendShopBuyData(const proto::P12103& record);
    /// The frame of a shop's currency icon.
    static std::string getGiftName(int type);
    void checkRedPoint();

    /// Offers an item that the player lacks: the panel, where the player picks currency and count.
    void quickPurchase(QuickPurchaseRequest request, std::optional<int> advanceType = {});
    /// Buys the missing count at once, with bound gold when it can; `ShopEvent::BUY_FAIL` when it cannot.
    void quickAutoPurchase(QuickPurchaseRequest request);
    /// Counts beyond one message's reach are cut to it; nothing goes out for less than one.
    void sendQuickBuyItem(int type, int baseId, int64_t num);
    void closeQuickView();
    void autoBuyFail();
    /// The request of the open panel, if any.
    const std::optional<QuickPurchaseRequest>& quickData() const { return _quickData; }

    /// One item for gold at a price that the caller names.
    void simplePurchase(const SimplePurchaseRequest& request);

private:
    void init() override;
    void clean() override;
    void onShopData(const proto::U12101& message);
    void onShopReamainData(const proto::U12102& message);
    void onShopBuyResult(const proto::U12104& message);
    void shopRoleAttr();
    void realQuickBuy();
    bool quickPanelUp();

    ShopLists _stroageData;
    std::optional<QuickPurchaseRequest> _quickData;
    std::optional<int> _advanceType;
    bool _isAuto = false;
};

}  // namespace game
