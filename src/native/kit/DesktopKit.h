// A stand-in for a channel's kit on a desktop, chosen by the setting "Kit" = "desktop". It answers as a phone's kit
// would, through the callbacks a frame later: a login signs the account of the setting "KitAccount" (else one named
// after the kit's key) in at the development server, which stands in for the channel's service, with a credential of
// its own for that service's scheme, host and port, made from a key that the kit keeps in the player's folder (the
// first install to sign an account in owns it), and succeeds with the session that it issues; a logout
// is confirmed, a web page opens in the browser, the clipboard is the machine's, a share succeeds, and voice messages
// are recorded, uploaded and fetched back (`DesktopVoice.h`). It keeps every call it was given, so that a test can
// read what the game asked of the kit.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "native/kit/Kit.h"

namespace native {

class Settings;

/// The account that the kit signs in, and the session that the service issued it last; empty until then.
struct KitSignIn {
    std::string account;
    std::string session;
};

class DesktopKit final : public Kit {
public:
    /// What a method does when it is called; its result is the call's immediate answer.
    using Answer = std::function<std::optional<std::string>(const KitArg& arg)>;

    struct Call {
        std::string className;
        std::string method;
        KitArg arg;

        /// The text argument; empty when there is none.
        const std::string& text() const;
    };

    explicit DesktopKit(const Settings& settings);

    std::optional<std::string> call(std::string_view className, std::string_view method,
                                    const KitArg& arg = {}) override;

    /// Gives a method an answer, in place of the one it had. A method without one answers nothing.
    void answer(std::string method, Answer answer);

    const std::vector<Call>& calls() const { return _calls; }
    /// The calls of one method, oldest first.
    std::vector<Call> callsOf(std::string_view method) const;
    void clearCalls() { _calls.clear(); }

private:
    engine::StringMap<Answer> _answers;
    std::vector<Call> _calls;
};

}  // namespace native
