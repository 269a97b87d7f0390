// The account actions of the admin web service, free of any HTTP library; docs/protocol.md describes them.
#pragma once

#include "devserver/store/Store.h"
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

    AccountService(Store& store, Options options);

    /// The values of "act_mod" that `answer` takes.
    static std::vector<std::string> actions();
    engine::Json answer(const std::string& action, const native::Form& form);

    /// Whether `proof` is what a login of the account gave, or its password, as "openkey" carries it.
    bool isProven(const std::string& account, std::string_view proof) const;

private:
    using Action = engine::Json (AccountService::*)(const native::Form&);
    static const std::map<std::string, Action> kActions;

    engine::Json notice(const native::Form& form);
    engine::Json registerAccount(const native::Form& form);
    engine::Json login(const native::Form& form);
    engine::Json listServers(const native::Form& form);
    engine::Json loginRole(const native::Form& form);
    engine::Json changePassword(const native::Form& form);
    engine::Json kitLogin(const native::Form& form);

    // These throw the refusal that `answer` sends.
    void checkSign(const native::Form& form, std::initializer_list<std::string_view> signedFields) const;
    void checkPassword(const std::string& account, std::string_view password) const;
    /// What a login gave, or the password, in "openkey".
    void checkProof(const std::string& account, std::string_view proof) const;

    engine::Json describe(const ListedServer& server) const;
    engine::Json history(const std::string& account);

    Store& _store;
    Options _options;
};

}  // namespace devserver
