/*
 * Gathers the small helpers through which the payment managers reach the kit, the settings and the
 * login data. Nothing is cached: each call asks the singletons again, so answers follow the
 * current platform, server and role. A payload is plain text split at commas, which joined writes
 * and field reads.
 */
#include "game/sdk/KitCalls.h"

#include "engine/base/Strings.h"
#include "engine/io/Encoding.h"
#include "engine/platform/Device.h"
#include "game/login/LoginCtrl.h"
#include "game/servicemgr/AccountInfo.h"
#include "native/Bridge.h"
#include "sys/Time.h"

namespace game::KitCalls {
namespace {

constexpr std::string_view kIosClass = "SDKManager";
constexpr std::string_view kStoreEdition = "2";

}  // namespace

bool isAndroid() {
    return engine::Device::instance->getPlatform() == engine::Platform::Android;
}

bool isIos() {
    return engine::Device::instance->getPlatform() == engine::Platform::Ios;
}

bool isOn(std::string_view key) {
    return native::Bridge::instance->isGameConfigOn(key);
}

std::string setting(std::string_view key) {
    return native::Bridge::instance->getGameConfig(key);
}

bool isStoreEdition() {
    return setting("ShowSDKLoginView") == kStoreEdition;
}

std::string androidPackage() {
    return setting("androidPackageName");
}

// None also stands for a platform without a kit, where nothing is called.
std::optional<std::string> call(std::string_view method, const native::KitArg& arg) {
    if (isAndroid()) return native::Kit::instance->call(engine::Device::kMainActivity, method, arg);
    if (isIos()) return native::Kit::instance->call(kIosClass, method, arg);
    return std::nullopt;
}

std::string joined(std::initializer_list<std::string> values) {
    std::string text;
    for (const std::string& value : values) {
        // Compares addresses, not texts, so a value equal to the first still gets its comma: "a"
        // and "a" give "a,a". Nothing is escaped, so a value must not contain a comma itself.
        if (&value != values.begin()) text += ',';
        text += value;
    }
    return text;
}

std::string field(std::string_view payload, size_t index) {
    const auto fields = engine::split(payload, ",");
    return index < fields.size() ? std::string(fields[index]) : std::string();
}

// Tells a missing field from an empty one, which field returns alike.
bool hasField(std::string_view payload, size_t index) {
    return index < engine::split(payload, ",").size();
}

// The pointer carries no ownership; the payment managers use it within one call and do not keep it
// for a reply.
const ServerEntry* chosenServer() {
    if (!LoginCtrl::instance) return nullptr;
    return LoginCtrl::instance->getData().getLoginServerInfo().get();
}

std::string roleIdOnServer() {
    const ServerEntry* server = chosenServer();
    return server && !server->rid.empty() ? server->rid : "0";
}

std::string serverTime() {
    return std::to_string(sys::Time::instance->getServerTime());
}

std::string coOrderId(std::string_view amount) {
    const ServerEntry* server = chosenServer();
    std::string text;
    // Account acc, server 7, no role, 600 cents and time 1000 give "acc&7&0&600&1000&" before
    // encoding, with the closing "&" included. The time makes calls at different moments differ,
    // so use one result wherever the same order is meant.
    for (const std::string& value : {loginAccount.accountInfo.account, std::to_string(server ? server->srvId : 0),
                                     roleIdOnServer(), std::string(amount), serverTime()}) {
        text += value + "&";
    }
    return engine::encodeBase64(text);
}

}  // namespace game::KitCalls
