/*
 * Runs a MyCard purchase in two halves. pay hands the tier to _trade, whose callback leads to
 * startPay; that posts the signed trade and opens the kit's payment with the codes from the reply.
 * Later the kit calls onPaySuccess through the registered callback, which reports the order and
 * amount to the pay address. Tiers and reports count in cents, the kit in whole units.
 */
#include "game/sdk/MyCardPayManager.h"

#include <limits>

#include "data/cfg/ChargeData.h"
#include "game/base/Notices.h"
#include "game/login/ServerEntry.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sdk/KitCalls.h"
#include "game/sdk/PayTrade.h"
#include "game/sdk/SdkTexts.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/WebReply.h"
#include "native/Bridge.h"
#include "sys/Globals.h"
#include "sys/HttpService.h"

namespace game {
namespace {

constexpr int64_t kCentsPerUnit = 100;

}  // namespace

// The registration is the last member, so the trade and the key exist before the callback can run
// and outlive it on destruction.
MyCardPayManager::MyCardPayManager()
    : _webKey(native::Bridge::instance->getWebKey()),
      _callback(native::Callbacks::instance->add("MyCardPayManagerPaySucc",
                                                 [this](const std::string& text) { onPaySuccess(text); })) {}

void MyCardPayManager::pay(int tierIndex) {
    _trade.request(tierIndex);
}

void MyCardPayManager::startPay() {
    // The tier is taken before the checks, so a trade that stops at one of them has still used it
    // up.
    const config::ChargeTier* tier = PayTrade::findTier(_trade.takeTier());
    const ServerEntry* server = KitCalls::chosenServer();
    if (!tier || !server || !MainRoleVo::instance) return;

    const native::Form fields =
        PayTrade::tradeFields(tier->android, MainRoleVo::instance->sdk_pay_id, PayTrade::tradeTime());
    // Only the trade fields are signed; the package, role and signature are added to a copy.
    native::Form body = fields;
    body.add("package_name", KitCalls::androidPackage())
        .add("rid", KitCalls::roleIdOnServer())
        .add("sign", PayTrade::signatureOf(fields, _webKey));
    // Whole units for the kit: 600 cents become 6, and a remainder would be dropped. The reply's
    // callback keeps this number rather than the tier pointer.
    const int64_t units = tier->money / kCentsPerUnit;
    PayTrade::post(PayTrade::getSDKTradeUrl(false), body, [units](const engine::Json& reply, const std::string&) {
        KitCalls::call("myCardPay", KitCalls::joined({webText(reply, "SandBoxMode").value_or(""),
                                                      webText(reply, "AuthCode").value_or(""), std::to_string(units)}));
    });
}

void MyCardPayManager::onPaySuccess(const std::string& text) {
    const ServerEntry* server = KitCalls::chosenServer();
    if (!server) return;
    const std::string orderId = KitCalls::field(text, 0);
    const std::optional<int64_t> units = engine::parseNumber<int64_t>(KitCalls::field(text, 1));
    // An amount that no purchase could have, or that would not fit in cents, reports nothing.
    if (!units || *units <= 0 || *units > std::numeric_limits<int64_t>::max() / kCentsPerUnit) return;
    // The inverse of startPay's division: 6 units become "600". The bound above keeps this product
    // from overflowing.
    const std::string amount = std::to_string(*units * kCentsPerUnit);
    const std::string time = PayTrade::tradeTime();
    const std::string account = loginAccount.accountInfo.account;
    // These same strings go into the body below. The time is read once, because a second reading
    // could differ from the signed one.
    const native::Form signedFields{{"orderId", orderId}, {"account", account}, {"amount", amount}, {"time", time}};

    native::Form body{{"cid", std::to_string(globals.CID)},
                      {"coOrderId", KitCalls::coOrderId(amount)},
                      {"orderId", orderId},
                      {"amount", amount},
                      {"account", account},
                      {"srv_id", std::to_string(server->srvId)},
                      {"time", time},
                      {"rid", KitCalls::roleIdOnServer()},
                      {"sign", PayTrade::signatureOf(signedFields, _webKey)}};
    body.add("package_name", KitCalls::androidPackage());
    sys::HttpService::instance->sendPostRequest(PayTrade::getPayUrl(), body.encode(),
                                                [this](int status, const std::string& reply) {
                                                    // Comes before decoding, so the tier is dropped even
                                                    // when the request failed or the reply is
                                                    // unreadable.
                                                    _trade.dropTier();
                                                    const auto decoded = decodeWebReply(status, reply);
                                                    // Only a decoded reply whose ref is 0 brings the
                                                    // notice; a reply that does not decode passes
                                                    // silently.
                                                    if (decoded && webNumber<int>(*decoded, "ref") == 0) {
                                                        showNotice(SdkTexts::kPayReportRefused);
                                                    }
                                                });
}

}  // namespace game
