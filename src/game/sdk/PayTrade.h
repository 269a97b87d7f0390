// What the channels' payment managers share: the signed trade request that registers a purchase with the web
// service, and its reply.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "native/Form.h"

namespace config {
struct ChargeTier;
}

namespace game::PayTrade {

/// The click guard of the managers, in seconds of the server clock.
inline constexpr int64_t kClickGuardSeconds = 5;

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

/// The reply when its status is 200, its body a JSON object and its "ref" 1.
using OnAccepted = std::function<void(const engine::Json& reply, const std::string& body)>;
void post(const std::string& url, const native::Form& body, OnAccepted onAccepted);

/// The tier of the active list; null for one that it lacks.
const config::ChargeTier* findTier(std::optional<int> tierIndex);

}  // namespace game::PayTrade
