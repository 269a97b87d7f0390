#include "native/kit/DesktopKit.h"

#include "engine/platform/Device.h"
#include "native/Form.h"
#include "native/Settings.h"
#include "native/kit/Callbacks.h"
#include "native/kit/DesktopPay.h"
#include "native/kit/DesktopVoice.h"

namespace native {
namespace {

constexpr std::string_view kDefaultAccount = "desktop";

std::string addressOf(const KitArg& arg) {
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    return findInDict(arg, "url").value_or("");
}

}  // namespace

std::string DesktopKit::sessionOf(std::string_view account, std::string_view webKey) {
    return Form{{"account", std::string(account)}}.signature(webKey);
}

const std::string& DesktopKit::Call::text() const {
    static const std::string kNone;
    const auto* text = std::get_if<std::string>(&arg);
    return text ? *text : kNone;
}

DesktopKit::DesktopKit(const Settings& settings) {
    std::string account = settings.get("KitAccount");
    if (account.empty()) account = kDefaultAccount;

    answer("sdkLogin", [account, session = sessionOf(account, settings.get("WebKey"))](const KitArg&) {
        // The account, the session, no app id, and the session again as the key that the game shows its services.
        Callbacks::instance->post("SDKManagerLoginSuccess", account + "," + session + ",," + session);
        return std::nullopt;
    });
    answer("sdkLogout", [](const KitArg&) {
        Callbacks::instance->post("SDKManagerLogout");
        return std::nullopt;
    });
    answer("openWebpage", [](const KitArg& arg) {
        engine::Device::instance->openURL(addressOf(arg));
        return std::nullopt;
    });
    // The machine's clipboard stands for the phone's: an Android kit answers through its callback, an iOS one at once.
    answer("getClipboardStr", [](const KitArg&) -> std::optional<std::string> {
        const std::string text = engine::Device::instance->getClipboardText().value_or("");
        if (engine::Device::instance->getPlatform() != engine::Platform::Android) return text;
        Callbacks::instance->post("SDKReturnClipboardStr", text);
        return std::nullopt;
    });
    // The share sheet shares at once.
    answer("openShareView", [](const KitArg&) {
        Callbacks::instance->post("FaceBookShareSucc");
        return std::nullopt;
    });
    addDesktopVoice(*this);
    addDesktopPay(*this, settings);
}

std::optional<std::string> DesktopKit::call(std::string_view className, std::string_view method, const KitArg& arg) {
    _calls.push_back({std::string(className), std::string(method), arg});
    const auto found = _answers.find(method);
    if (found == _answers.end()) return std::nullopt;
    const Answer answer = found->second;
    return answer(arg);
}

void DesktopKit::answer(std::string method, Answer answer) {
    _answers.insert_or_assign(std::move(method), std::move(answer));
}

std::vector<DesktopKit::Call> DesktopKit::callsOf(std::string_view method) const {
    std::vector<Call> found;
    for (const Call& call : _calls) {
        if (call.method == method) found.push_back(call);
    }
    return found;
}

}  // namespace native
