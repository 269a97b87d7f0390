/*
 * Keeps each shop's goods list by type and turns server messages and currency changes into shop
 * events and red dots. A quick purchase looks up its prices in those lists, stores the request in
 * `_quickData`, and then either opens the panel or, with `_isAuto` set, sends at once. That flag
 * must be set before the purchase starts, and it stays up until a buy reply, a failure or `clean`
 * lowers it. Replies are not matched to requests, so each one ends the quick purchase under way.
 */
#include "game/shop/ShopCtrl.h"

#include "data/cfg/ShopData.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/QuickPurchasePanel.h"
#include "game/shop/ShopAttributes.h"
#include "game/shop/ShopEvent.h"
#include "game/shop/ShopView.h"
#include "game/shop/SimplePurchaseView.h"
#include "game/tools/Costs.h"

namespace game {
namespace {

const sys::ModuleRegistration<ShopCtrl> kModule("shop");
const FuncOpenRegistration kEntry("fun_open_shop",
                                  {.button = FuncButton::MenuOrSwitch,
                                   .openView =
                                       [](const Value& type) {
                                           // A value that is not a number opens the shop without
                                           // naming a type.
                                           ShopCtrl::instance->openView(type.isNumber() ? std::optional(type.asInt())
                                                                                        : std::nullopt);
                                       },
                                   .checkRedPoint = [] { ShopCtrl::instance->checkRedPoint(); }});

constexpr std::string_view kFunction = "fun_open_shop";
constexpr std::string_view kShopCtrlGoldIcon = "icon_sycee.png";

/// Every currency that a shop tab shows.
constexpr AttributeKey kShopCurrencies[] = {{"assets_gold"}, {"assets_gold_bind"}, assets_honor,    assets_fame,
                                            assets_score_ys, assets_lilian,        assets_score_xb, assets_love};

/// The point shops' currencies, in the order of `ShopType::kPointShops`.
int64_t pointAmount(int type) {
    // Types outside 3 to 6 have no currency here and count as 0.
    switch (type) {
        case 3: return MainRoleVo::instance->get(assets_lilian);
        case 4: return MainRoleVo::instance->get(assets_fame);
        case 5: return MainRoleVo::instance->get(assets_honor);
        case 6: return MainRoleVo::instance->get(assets_score_ys);
        default: return 0;
    }
}

std::optional<int64_t> redPointOf(int type, int itemId) {
    const auto* goods = config::ShopData.DATA1.find(type);
    const config::ShopGoodsRow* row = goods ? goods->find(itemId) : nullptr;
    // Goods missing from the table give no value, which stays distinct from a configured 0.
    return row ? std::optional(row->red_point) : std::nullopt;
}

}  // namespace

void ShopCtrl::init() {
    registerGameNetCallback(&ShopCtrl::onShopData);
    registerGameNetCallback(&ShopCtrl::onShopReamainData);
    registerGameNetCallback(&ShopCtrl::onShopBuyResult);
    // Red dots depend on what the player holds, so a change in one of these currencies leads to a
    // new check.
    for (const AttributeKey key : kShopCurrencies) listen(RoleInfoEvent::changeOf(key), &ShopCtrl::shopRoleAttr);
    // With `hasNum` at 0, `need()` returns the event's count unchanged.
    listen(GameEvent::ITEM_LACKING,
           [this](int itemId, int64_t num) { quickPurchase({.itemId = itemId, .num = num, .hasNum = 0}); });
}

void ShopCtrl::clean() {
    _stroageData.clear();
    _quickData.reset();
    _advanceType.reset();
    _isAuto = false;
}

void ShopCtrl::openView(std::optional<int> type) {
    view<ShopView>().open(type);
}

const std::vector<proto::ShopGoodsEntry>* ShopCtrl::getStroageData(int type) const {
    const auto list = _stroageData.find(type);
    return list == _stroageData.end() ? nullptr : &list->second;
}

void ShopCtrl::sendShopBuyData(const proto::P12103& record) {
    sendGameNetProto(record);
}

std::string ShopCtrl::getGiftName(int type) {
    const config::ShopTabRow* row = config::ShopData.tab.find(type);
    return row ? row->icon + ".png" : std::string(kShopCtrlGoldIcon);
}

void ShopCtrl::checkRedPoint() {
    // All dots are put out first and then lit again for the shops that qualify, so one whose
    // reason has passed does not stay on.
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string(kFunction), false);
    for (const int type : ShopType::kPointShops) sys::fire(ShopEvent::RED_POINT, type, false);
    for (const int type : redPointShops(_stroageData, pointAmount, redPointOf)) {
        sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string(kFunction), true);
        sys::fire(ShopEvent::RED_POINT, type, true);
    }
}

void ShopCtrl::onShopData(const proto::U12101& message) {
    // The old list is replaced whole, so pointers to its entries must not be kept across this
    // message.
    _stroageData[message.type] = message.list;
    sys::fire(ShopEvent::UPDATE_DATA, true);
}

void ShopCtrl::onShopReamainData(const proto::U12102& message) {
    const auto list = _stroageData.find(message.type);
    // A stock change for a shop whose list has not arrived is dropped without an event.
    if (list == _stroageData.end()) return;
    const auto entry = std::ranges::find(list->second, message.base_id, &proto::ShopGoodsEntry::base_id);
    if (entry != list->second.end()) entry->left_num = message.left_num;
    sys::fire(ShopEvent::UPDATE_DATA, false);
}

void ShopCtrl::onShopBuyResult(const proto::U12104& message) {
    // This must come before the flag is lowered, since the flag decides whether the event goes
    // out.
    if (_isAuto) sys::fire(ShopEvent::AUTO_BUY_RESULT, message);
    _quickData.reset();
    _isAuto = false;
    // Result 0 leaves the panel open, 1 announces the change and closes it, and other values only
    // close it.
    if (message.res == 0) return;
    if (message.res == 1) sys::fire(ShopEvent::UPDATE_DATA, false);
    closeQuickView();
}

void ShopCtrl::shopRoleAttr() {
    sys::fire(ShopEvent::CURRENCY_CHANGE);
    checkRedPoint();
}

void ShopCtrl::quickPurchase(QuickPurchaseRequest request, std::optional<int> advanceType) {
    const QuickRows rows = findQuickRows(_stroageData, request.itemId);
    // Prices are taken from the stored lists, so any that the caller filled in are overwritten.
    request.sycee = rows.sycee;
    request.bindSycee = rows.bindSycee;
    _advanceType = advanceType;
    _quickData = std::move(request);
    realQuickBuy();
}

void ShopCtrl::quickAutoPurchase(QuickPurchaseRequest request) {
    _isAuto = true;
    quickPurchase(std::move(request));
}

void ShopCtrl::realQuickBuy() {
    // Needs `_quickData` to hold a request; `quickPurchase` stores one just before calling.
    QuickPurchaseRequest& request = *_quickData;
    // Without a price in either currency nothing can be bought, and `BUY_FAIL` goes out on the
    // panel's path too.
    if (!request.sycee && !request.bindSycee) return autoBuyFail();
    if (_isAuto) {
        // The bound gold held is passed as an amount, while ordinary gold is judged by the
        // `checkDiamond` function handed in.
        const auto buy = decideAutoBuy({request.sycee, request.bindSycee}, request.need(),
                                       MainRoleVo::instance->assets_gold_bind, util::Tools::checkDiamond);
        if (!buy) return autoBuyFail();
        // `_isAuto` stays set here, so that the reply is passed on as `AUTO_BUY_RESULT`.
        return sendQuickBuyItem(buy->type, request.itemId, buy->num);
    }
    // A panel that is already up keeps the request it was opened with.
    if (quickPanelUp()) return;
    request.advanceType = _advanceType;
    view<QuickPurchasePanel>().open(request);
}

bool ShopCtrl::quickPanelUp() {
    const QuickPurchasePanel& panel = view<QuickPurchasePanel>();
    // Loading counts as up, so a second request does not open the panel again and a close also
    // reaches one that has not yet appeared.
    return panel.isOpen() || panel.isLoading();
}

void ShopCtrl::sendQuickBuyItem(int type, int baseId, int64_t num) {
    if (num < 1) return;
    sendGameNetProto(proto::P12103{
        .type = proto::fit(type), .base_id = proto::fit(baseId), .num = proto::fit(std::min(num, kMaxBuyCount))});
}

void ShopCtrl::closeQuickView() {
    if (!quickPanelUp()) return;
    view<QuickPurchasePanel>().close();
    _quickData.reset();
}

void ShopCtrl::autoBuyFail() {
    _isAuto = false;
    sys::fire(ShopEvent::BUY_FAIL);
}

void ShopCtrl::simplePurchase(const SimplePurchaseRequest& request) {
    // Asks only whether a single gold can be paid, not the item's price, before the view opens.
    if (request.base_id == 0 || !util::Tools::checkDiamond(1)) return;
    view<SimplePurchaseView>().open(request);
}

}  // namespace game
