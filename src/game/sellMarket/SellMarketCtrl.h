// The player market: asks the server for listings, sends the player's purchases and sales, and announces what comes
// back to the market window's tabs. The server keeps every listing and decides every sale.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/sellMarket/SellMarketModel.h"

namespace game {

class SellMarketCtrl final : public BaseCtrl<SellMarketCtrl> {
public:
    static constexpr int kBuyTab = 1;
    static constexpr int kSellTab = 2;
    static constexpr int kListingsTab = 3;

    /// While the window is open this changes nothing.
    void openView(int tab = kBuyTab, std::optional<MarketLink> link = {});
    /// A clicked market link; one that is not well formed is dropped.
    void openMarketLink(std::string_view url);

    void sendGetMarketInfo(int type);
    void sendGetSingleMarketInfo(const MarketLink& link);
    void sendGetSellInfo();
    /// The fields' texts have been checked by the sell tab.
    void sendSellGoods(uint32_t id, uint16_t quantity, uint32_t price);
    void sendCloseSell(uint32_t index);
    void sendReOnSell(uint32_t index);
    void sendNotice(uint32_t index);
    void sendBuyGoods(Int64 rid, uint32_t index);

    SellMarketModel& model() { return _model; }
    const MarketList* getMarketInfo(int type) const { return _model.getMarketInfo(type); }
    const MarketList& getSelfSellList() const { return _model.getSelfSellList(); }
    const MarketTree& getTempBtnList() { return _model.getTempBtnList(); }
    int64_t getBtnClickTime(int64_t key) const { return _model.getBtnClickTime(key); }
    void setClickTime(int64_t key, int64_t time) { _model.setClickTime(key, time); }

private:
    void init() override;
    void clean() override { _model.clean(); }

    void updateMarketGoodsInfo(const proto::U11301& reply);
    void updateSellGoodsInfo(const proto::U11303& reply);
    void jumpToSingleGoodsReturn(const proto::U11310& reply);
    void sellGoodsResult(const proto::U11311& reply);

    SellMarketModel _model;
};

}  // namespace game
