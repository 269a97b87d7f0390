/*
 * Paces purchase clicks, then builds, signs and posts the request that registers a trade. A click
 * that passes the guard leaves its tier waiting and asks the game server for a new order id; the
 * change of that id runs the callback given at construction, which can then take the tier. The
 * fields are collected and signed first, and the login proof joins them as they are posted.
 */
#include "game/sdk/PayTrade.h"

#include "game/base/Notices.h"
#include "game/login/ServerEntry.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/sdk/KitCalls.h"
#include "game/sdk/PayTiers.h"
#include "game/sdk/SdkTexts.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/ServiceManager.h"
#include "game/servicemgr/WebReply.h"
#include "sys/Globals.h"
#include "sys/HttpService.h"
#include "sys/Time.h"

namespace game::PayTrade {
namespace {

/// The attribute that holds the payment order id, which the server issues afresh when asked.
constexpr int kPayOrderAttr = 119;

}  // namespace

bool ClickGuard::accept() {
    const int64_t now = sys::Time::instance->getServerTime();
    // Refused clicks leave the remembered time alone, so they don't lengthen the wait: after a
    // click let through at 100, one at 104 is refused and one at 105 passes.
    if (_lastClick && now - *_lastClick < kClickGuardSeconds) {
        showNotice(SdkTexts::kPurchaseTooSoon);
        return false;
    }
    _lastClick = now;
    return true;
}

void OrderIdTrade::request(int tierIndex) {
    if (!_guard.accept()) return;
    _pendingTier = tierIndex;
    // Set up before the first request goes out, so that the new id finds its listener. Later
    // clicks reuse it and just replace the waiting tier.
    if (!_listening) {
        _listening.emplace();
        _listening->listen(RoleInfoEvent::changeOf(&Attributes::sdk_pay_id), [this] { _startPay(); });
    }
    if (SceneCtl::instance) SceneCtl::instance->reqRoleInfo(kPayOrderAttr);
}

std::string tradeTime() {
    return std::to_string(sys::webServerTime());
}

native::Form tradeFields(std::string_view product, std::string_view order, std::string_view time) {
    const ServerEntry* server = KitCalls::chosenServer();
    // With no server chosen, srv_id goes out as "0" and the form keeps its six fields.
    return {{"cid", std::to_string(globals.CID)},
            {"srv_id", std::to_string(server ? server->srvId : 0)},
            {"account", loginAccount.accountInfo.account},
            {"product_id", std::string(product)},
            {"order_id", std::string(order)},
            {"time", std::string(time)}};
}

std::string signatureOf(const native::Form& fields, std::string_view webKey) {
    return fields.signature(webKey);
}

std::string getSDKTradeUrl(bool withChannel) {
    std::string path = "api/index.php?act_mod=sdk_trade";
    if (withChannel) path += "&cid=" + std::to_string(globals.CID);
    return ServiceManager::payUrl(path);
}

std::string getPayUrl() {
    return ServiceManager::payUrl("api/index.php?act_mod=sdk_pay");
}

void post(const std::string& url, const native::Form& body, OnAccepted onAccepted) {
    // The proof goes into a copy, so the caller's form stays as it was signed.
    native::Form proven = body;
    proven.addUnlessEmpty("openkey", ServiceManager::accountProof());
    sys::HttpService::instance->sendPostRequest(
        url, proven.encode(), [onAccepted = std::move(onAccepted)](int status, const std::string& text) {
            const std::optional<engine::Json> reply = decodeWebReply(status, text);
            // A reply that can't be decoded or isn't accepted ends here, and the caller hears
            // nothing.
            if (reply && isAccepted(*reply) && onAccepted) onAccepted(*reply, text);
        });
}

const config::ChargeTier* findTier(std::optional<int> tierIndex) {
    return tierIndex ? PayTiers::find(*tierIndex) : nullptr;
}

}  // namespace game::PayTrade
