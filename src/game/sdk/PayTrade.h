// What the channels' payment managers share: the signed trade request that registers a purchase with the web
// service, and its reply.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/Json.h"
#include "native/Form.h"
#include "sys/Scope.h"

namespace config {
struct ChargeTier;
}

namespace game::PayTrade {

/// The click guard of the managers, in seconds of the server clock.
inline constexpr int64_t kClickGuardSeconds = 5;

/// Refuses a purchase started within the guard time of the last one it let through, with the notice that says so.
class ClickGuard {
public:
    /// True, and the click remembered, when it comes late enough.
    bool accept();

private:
    std::optional<int64_t> _lastClick;
};

/// The road of the channels whose trade names a fresh payment order id: a click that the guard lets through keeps
/// its tier and asks the game server to issue a new id, and every arrival of a new id runs the trade. The trade takes
/// the tier, so that a later id opens no payment for a tier already traded. The wait for ids lasts until `dispose`.
class OrderIdTrade {
public:
    explicit OrderIdTrade(std::function<void()> startPay) : _startPay(std::move(startPay)) {}

    void request(int tierIndex);
    /// The tier that waits, which no later trade sees again.
    std::optional<int> takeTier() { return std::exchange(_pendingTier, std::nullopt); }
    void dropTier() { _pendingTier.reset(); }
    /// Stops waiting for payment ids.
    void dispose() { _listening.reset(); }
    bool isListening() const { return _listening.has_value(); }

private:
    std::function<void()> _startPay;
    ClickGuard _guard;
    std::optional<int> _pendingTier;
    std::optional<sys::Scope> _listening;
};

/// The device clock in whole seconds, moved to the web server's.
std::string tradeTime();
/// cid, srv_id, account, product_id, order_id, time: the fields that a trade signs.
native::Form tradeFields(std::string_view product, std::string_view order, std::string_view time);
/// "sign" over the fields, with the key that never travels.
std::string signatureOf(const native::Form& fields, std::string_view webKey);

/// The trade path, with the channel's id or without.
std::string getSDKTradeUrl(bool withChannel);
/// The pay report path.
std::string getPayUrl();

/// Posts a trade with the proof of the account's login, which the service asks before it opens one; `onAccepted` has
/// the reply when its status is 200, its body a JSON object and its "ref" 1.
using OnAccepted = std::function<void(const engine::Json& reply, const std::string& body)>;
void post(const std::string& url, const native::Form& body, OnAccepted onAccepted);

/// The tier of the active list; null for one that it lacks.
const config::ChargeTier* findTier(std::optional<int> tierIndex);

}  // namespace game::PayTrade
