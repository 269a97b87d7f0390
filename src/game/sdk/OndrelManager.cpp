/*
 * Carries an Ondrel purchase from the click to the channel's payment. pay leaves the tier with
 * _trade, and startPay runs when the order id is there: it posts the signed trade and prepares the
 * order's details, which the reply completes with two more values before they go to the kit as
 * JSON.
 */
#include "game/sdk/OndrelManager.h"

#include <fmt/format.h>

#include "data/cfg/ChargeData.h"
#include "game/login/ServerEntry.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sdk/KitCalls.h"
#include "game/sdk/PayTrade.h"
#include "game/servicemgr/WebReply.h"
#include "native/Bridge.h"

namespace game {
namespace {

// A floating-point divisor keeps the cents: 605 becomes "6.05", where whole-number division would
// lose the 5.
constexpr double kOndrelManagerCentsPerUnit = 100;

}  // namespace

OndrelManager::OndrelManager() : _webKey(native::Bridge::instance->getWebKey()) {}

std::string OndrelManager::getPrice(int64_t money) {
    return fmt::format("{:.2f}", static_cast<double>(money) / kOndrelManagerCentsPerUnit);
}

void OndrelManager::pay(int tierIndex) {
    _trade.request(tierIndex);
}

void OndrelManager::startPay() {
    const config::ChargeTier* tier = PayTrade::findTier(_trade.takeTier());
    const ServerEntry* server = KitCalls::chosenServer();
    if (!tier || !server || !MainRoleVo::instance) return;
    const MainRoleVo& role = *MainRoleVo::instance;

    // Built once and used in both the trade and the kit's order. It contains the server time, so a
    // second call could give a text that no longer matches.
    const std::string orderText = KitCalls::coOrderId(std::to_string(tier->money));
    const native::Form fields = PayTrade::tradeFields(tier->name, role.sdk_pay_id, PayTrade::tradeTime());
    native::Form body = fields;
    body.add("sign", PayTrade::signatureOf(fields, _webKey))
        .add("game_price", getPrice(tier->money))
        .add("coOrderId", orderText)
        .add("game_role_id", KitCalls::roleIdOnServer())
        .add("srv_name", server->name);

    // The details are copied now, so the callback does not depend on the tier, server or role
    // still being there when the reply comes.
    engine::Json::Members order{{"roleLev", role.role_lev},   {"roleId", KitCalls::roleIdOnServer()},
                                {"roleName", role.name},      {"srvName", server->name},
                                {"orderId", role.sdk_pay_id}, {"game_price", getPrice(tier->money)},
                                {"productName", tier->name},  {"extends_info_data", orderText}};
    PayTrade::post(PayTrade::getSDKTradeUrl(true), body,
                   [order = std::move(order)](const engine::Json& reply, const std::string&) mutable {
                       // The callback adds to its own copy and then moves it away, hence mutable,
                       // and it can serve one reply only. A missing value is sent as empty text.
                       order.emplace_back("notify_id", webText(reply, "notify_id").value_or(""));
                       order.emplace_back("game_sign", webText(reply, "game_sign").value_or(""));
                       KitCalls::call("ondrelPay", engine::Json(std::move(order)).dump());
                   });
}

}  // namespace game
