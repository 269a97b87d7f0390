// The account actions of the admin web service, free of any HTTP library; docs/protocol.md describes them.
#pragma once

#include <optional>

#include "devserver/store/Store.h"
#include "engine/base/Clock.h"
#include "engine/io/Json.h"
#include "native/Form.h"

namespace devserver {

struct ListedServer;

class AccountService {
public:
    struct Options {
        std::string webKey;
        std::string gameHost;
        uint16_t gamePort = 0;
    };

    AccountService(Store& store, const engine::Clock& clock, Options options);

    /// The reply to an "act_mod"; none when the action is not an account action. May be called from any thread.
    std::optional<engine::Json> answer(std::string_view action, const native::Form& form);

private:
    engine::Json registerAccount(const native::Form& form);
    engine::Json login(const native::Form& form) const;
    engine::Json listServers(const native::Form& form);
    engine::Json loginRole(const native::Form& form);
    engine::Json changePassword(const native::Form& form);

    // These throw the refusal that `answer` sends.
    void checkSign(const native::Form& form, std::initializer_list<std::string_view> signedFields) const;
    void checkPassword(const std::string& account, std::string_view password) const;

    engine::Json describe(const ListedServer& server) const;
    engine::Json history(const std::string& account);

    Store& _store;
    const engine::Clock& _clock;
    Options _options;
};

}  // namespace devserver
