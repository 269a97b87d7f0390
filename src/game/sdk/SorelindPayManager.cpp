/*
 * Turns a click into one signed web post: pay() looks up the tier, builds the trade's fields, adds
 * the signature and the kit's extras, and passes the reply's text unchanged to "trenkPay".
 */
#include "game/sdk/SorelindPayManager.h"

#include "data/cfg/ChargeData.h"
#include "engine/base/Strings.h"
#include "game/login/ServerEntry.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sdk/KitCalls.h"
#include "game/sdk/PayTrade.h"
#include "native/Bridge.h"

namespace game {
namespace {

constexpr int64_t kCentsPerUnit = 100;
constexpr int64_t kMillisecondsPerSecond = 1000;

}  // namespace

SorelindPayManager::SorelindPayManager() : _webKey(native::Bridge::instance->getWebKey()) {}

void SorelindPayManager::pay(int tierIndex) {
    if (!_guard.accept()) return;

    const config::ChargeTier* tier = PayTrade::findTier(tierIndex);
    if (!tier || !KitCalls::chosenServer() || !MainRoleVo::instance) return;
    const std::string time = PayTrade::tradeTime();
    const int64_t seconds = engine::parseNumber<int64_t>(time).value_or(0);
    const native::Form fields =
        PayTrade::tradeFields(tier->android, std::to_string(seconds * kMillisecondsPerSecond), time);
    // The signature covers `fields`, not what is added to the copy afterwards; computing it over
    // `body` would sign a different text.
    native::Form body = fields;
    // A tier of money 600 sends amount "6", while coOrderId() gets the undivided "600".
    body.add("sign", PayTrade::signatureOf(fields, _webKey))
        .add("callbackInfo", KitCalls::coOrderId(std::to_string(tier->money)))
        .add("amount", std::to_string(tier->money / kCentsPerUnit));
    PayTrade::post(PayTrade::getSDKTradeUrl(true), body,
                   [](const engine::Json&, const std::string& whole) { KitCalls::call("trenkPay", whole); });
}

}  // namespace game
