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
    /// `address` is the sender's, which the count of failed proofs goes by along with the account.
    engine::Json answer(const std::string& action, const native::Form& form, const std::string& address = {});

    /// Whether `proof` is what a login of the account gave, or its password, as "openkey" carries it.
    bool isProven(const std::string& account, std::string_view proof) const;
    /// The same for a request from `address`, where a failure counts as it does in the account actions.
    bool proves(const std::string& account, std::string_view proof, const std::string& address);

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
    void checkPassword(const std::string& account, std::string_view password);
    /// What a login gave, or the password, in "openkey".
    void checkProof(const std::string& account, std::string_view proof);

    /// A password or proof of the account that failed, from the sender being answered; past a few in a while, the
    /// account's proofs from that sender are refused unread until the while is over.
    struct Failures {
        int count = 0;
        int64_t since = 0;
    };
    void checkNotLockedOut(const std::string& account);
    void noteFailure(const std::string& account);
    std::string failureKey(const std::string& account) const { return account + '\n' + _sender; }

    engine::Json describe(const ListedServer& server) const;
    engine::Json history(const std::string& account);

    Store& _store;
    Options _options;
    std::string _sender;                        ///< The address of the request being answered.
    std::map<std::string, Failures> _failures;  ///< By `failureKey`.
};

}  // namespace devserver
