#include "native/kit/DesktopKit.h"

#include <memory>

#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Json.h"
#include "engine/platform/Device.h"
#include "native/Form.h"
#include "native/Secrets.h"
#include "native/Settings.h"
#include "native/kit/Callbacks.h"
#include "native/kit/DesktopPay.h"
#include "native/kit/DesktopVoice.h"

namespace native {
namespace {

/// The kit's own key, beside the player's other files; the credentials that it shows are made from it.
constexpr std::string_view kKitKeyFile = "desktop-kit.key";
constexpr size_t kKitKeyBytes = 16;
/// The account that the kit signs in unless the settings name one: its name is made from the kit's key, so that no
/// other install can take it on a server before this one comes.
constexpr std::string_view kDefaultAccountPrefix = "desktop_";
constexpr size_t kDefaultAccountHexDigits = 12;
/// Begins a key file of this version. An earlier version posted its key as it stands to whatever root it was given,
/// so a key kept without the mark may be known to anyone and is replaced.
constexpr std::string_view kKitKeyMark = "kit key 2\n";

/// The kit's key, made on first use and kept where only the player may read it; without a folder, for the run.
std::string kitKey() {
    if (!engine::Files::instance) return engine::sha256(randomBytes(kKitKeyBytes));
    const std::filesystem::path file = engine::Files::instance->getWritablePath() / kKitKeyFile;
    if (const auto kept = engine::readFile(file)) {
        std::error_code error;
        if ((std::filesystem::status(file, error).permissions() & ~kOwnerOnly) != std::filesystem::perms::none) {
            std::filesystem::permissions(file, kOwnerOnly, error);
        }
        if (kept->starts_with(kKitKeyMark) && kept->size() > kKitKeyMark.size()) {
            return kept->substr(kKitKeyMark.size());
        }
    }
    const std::string made = engine::sha256(randomBytes(kKitKeyBytes));
    engine::writeFileAtomically(file, std::string(kKitKeyMark) + made, kOwnerOnly);
    return made;
}

/// The credential that the kit shows the service at `url`: one of its own for each scheme, host and port, so that
/// what one service learns signs in nowhere else.
std::string credentialFor(std::string_view url) {
    return hashPassword(kitKey(), engine::webOrigin(url));
}

/// Where the channel's login stands: the development server's account service, on the root's host.
std::string kitLoginUrl(const Settings& settings) {
    const std::string root = settings.get("RootURL");
    const size_t scheme = root.find("//");
    if (scheme == std::string::npos || !engine::isWebUrl(root)) return {};
    return root.substr(0, root.find('/', scheme + 2)) + "/admin?act_mod=kit_login";
}

/// Signs the account in at the channel's service with the kit's credential for it; the session that the service
/// issues is what the game shows its own services in place of a password, and the kit its payment notices.
void logIn(const std::string& url, const std::shared_ptr<KitSignIn>& signIn, const std::string& webKey) {
    if (url.empty() || !engine::HttpClient::instance) return;
    Form form{{"account", signIn->account}, {"secret", credentialFor(url)}};
    form.add("sign", form.signature(webKey));
    engine::HttpClient::instance->send(
        {.url = url, .body = form.encode()}, [signIn](const engine::HttpResponse& reply) {
            const auto body = reply.ok() ? engine::Json::tryParse(reply.body) : std::nullopt;
            if (!body || !(body->get("ref", 0) == engine::Json(1))) return;
            const std::string session = body->get("session", "").toText().value_or("");
            if (session.empty()) return;
            signIn->session = session;
            // The account, the session, no app id, and the session again as the key that the game shows its services.
            Callbacks::instance->post("SDKManagerLoginSuccess", signIn->account + "," + session + ",," + session);
        });
}

std::string addressOf(const KitArg& arg) {
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    return findInDict(arg, "url").value_or("");
}

}  // namespace

const std::string& DesktopKit::Call::text() const {
    static const std::string kNone;
    const auto* text = std::get_if<std::string>(&arg);
    return text ? *text : kNone;
}

DesktopKit::DesktopKit(const Settings& settings) {
    auto signIn = std::make_shared<KitSignIn>(KitSignIn{.account = settings.get("KitAccount")});
    if (signIn->account.empty()) {
        signIn->account =
            std::string(kDefaultAccountPrefix) + engine::sha256(kitKey()).substr(0, kDefaultAccountHexDigits);
    }

    answer("sdkLogin", [signIn, url = kitLoginUrl(settings), webKey = settings.get("WebKey")](const KitArg&) {
        logIn(url, signIn, webKey);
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
    addDesktopPay(*this, settings, std::move(signIn));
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
