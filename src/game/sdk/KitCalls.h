// What the kit's callers share: the platform's road to the kit, the payloads it takes, and the facts of the role and
// its server that they report.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "native/kit/Kit.h"

namespace game {

struct ServerEntry;

namespace KitCalls {

bool isAndroid();
bool isIos();
/// Whether the setting is exactly "true".
bool isOn(std::string_view setting);
std::string setting(std::string_view key);
/// Whether the build's setting "ShowSDKLoginView" marks the store edition.
bool isStoreEdition();
std::string androidPackage();

/// On Android the activity's method, on iOS `SDKManager`'s; nothing elsewhere.
std::optional<std::string> call(std::string_view method, const native::KitArg& arg = {});
/// The values joined with ",", as the Android kit takes several.
std::string joined(std::initializer_list<std::string> values);
/// The fields of a callback's payload; a missing one is empty.
std::string field(std::string_view payload, size_t index);
bool hasField(std::string_view payload, size_t index);

/// The server that the player chose; null before one is.
const ServerEntry* chosenServer();
/// The role's id on the chosen server, "0" while it has none.
std::string roleIdOnServer();
std::string serverTime();

/// The order text by which the payment service knows a purchase: account, server, role, amount and time.
std::string coOrderId(std::string_view amount);

}  // namespace KitCalls
}  // namespace game
