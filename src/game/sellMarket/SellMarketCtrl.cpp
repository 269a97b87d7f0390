#include "game/sellMarket/SellMarketCtrl.h"

#include "game/funcOpen/FuncOpenConfig.h"
#include "game/notice/NoticeLinks.h"
#include "game/sellMarket/SellBgView.h"
#include "game/sellMarket/SellMarketEvent.h"

namespace game {
namespace {

const sys::ModuleRegistration<SellMarketCtrl> kModule("SellMarket");
// A pop-up's link to a listing; the chat's links reach the market through the chat.
const NoticeLinkRegistration kMarketLink({"handle_market"},
                                         [](std::string_view url) { SellMarketCtrl::instance->openMarketLink(url); });
const FuncOpenRegistration kEntry("fun_open_market",
                                  {.button = FuncButton::MenuOrSwitch, .openView = [](const Value& param) {
                                       const bool hasTab = param.isNumber();
                                       SellMarketCtrl::instance->openView(hasTab ? param.asInt()
                                                                                 : SellMarketCtrl::kBuyTab);
                                   }});

}  // namespace

void SellMarketCtrl::init() {
    registerGameNetCallback(&SellMarketCtrl::updateMarketGoodsInfo);
    registerGameNetCallback(&SellMarketCtrl::updateSellGoodsInfo);
    registerGameNetCallback(&SellMarketCtrl::jumpToSingleGoodsReturn);
    registerGameNetCallback(&SellMarketCtrl::sellGoodsResult);
}

void SellMarketCtrl::openView(int tab, std::optional<MarketLink> link) {
    SellBgView& window = view<SellBgView>();
    if (window.isOpen()) return;
    window.open({.tab = tab, .link = link});
}

void SellMarketCtrl::openMarketLink(std::string_view url) {
    if (const std::optional<MarketLink> link = MarketLink::parse(url)) openView(kBuyTab, link);
}

void SellMarketCtrl::sendGetMarketInfo(int type) {
    sendGameNetProto(proto::P11300{.type = proto::fit(type)});
}

void SellMarketCtrl::sendGetSingleMarketInfo(const MarketLink& link) {
    sendGameNetProto(proto::P11309{.rid = link.rid, .index = link.index});
}

void SellMarketCtrl::sendGetSellInfo() {
    sendGameNetProto(proto::P11302{});
}

void SellMarketCtrl::sendSellGoods(uint32_t id, uint16_t quantity, uint32_t price) {
    sendGameNetProto(proto::P11304{.id = id, .quantity = quantity, .price = price});
}

void SellMarketCtrl::sendCloseSell(uint32_t index) {
    sendGameNetProto(proto::P11305{index});
}

void SellMarketCtrl::sendReOnSell(uint32_t index) {
    sendGameNetProto(proto::P11306{index});
}

void SellMarketCtrl::sendNotice(uint32_t index) {
    sendGameNetProto(proto::P11307{index});
}

void SellMarketCtrl::sendBuyGoods(Int64 rid, uint32_t index) {
    sendGameNetProto(proto::P11308{.rid = rid, .index = index});
}

void SellMarketCtrl::updateMarketGoodsInfo(const proto::U11301& reply) {
    // The reply's type is one byte, so it may not name the category asked for: the buy tab shows every list.
    const MarketList& list = _model.setMarketList(reply.type, reply.items);
    sys::fire(SellMarketEvent::MARKET_LIST, list);
}

void SellMarketCtrl::updateSellGoodsInfo(const proto::U11303& reply) {
    _model.setSelfSellList(reply.items);
    sys::fire(SellMarketEvent::SELF_SELL_LIST);
}

void SellMarketCtrl::jumpToSingleGoodsReturn(const proto::U11310& reply) {
    sys::fire(SellMarketEvent::MARKET_LIST, reply.items);
}

void SellMarketCtrl::sellGoodsResult(const proto::U11311& reply) {
    // The server's own notice says why an operation failed; a success refills the sell grid.
    if (reply.res != 1) return;
    sys::fire(SellMarketEvent::OPERATION_SUCCEEDED);
}

}  // namespace game
