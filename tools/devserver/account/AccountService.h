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
        /// Lets that many seconds pass before a check that must wait its turn; the caller's lock is let go meanwhile.
        std::function<void(double seconds)> wait;
    };

    /// The most that an account's name may hold, as the account screens let a player type.
    static constexpr size_t kMaxNameBytes = 35;
    /// The most that a new password may hold, in bytes as the register screen counts it, so that whatever that screen
    /// lets through is taken.
    static constexpr size_t kMaxNewPasswordBytes = 35;
    /// The most of a password that is checked. The password fields take 35 characters, of up to 4 bytes each, and an
    /// earlier version kept whatever a change of password was given, so a password is never refused below this.
    static constexpr size_t kMaxPasswordBytes = 35 * 4;
    /// The most checks, of all accounts together, that wait their turn at once; the caller's thread waits with each.
    /// One more is refused at once.
    static constexpr size_t kMostWaitingChecks = 8;

    AccountService(Store& store, Options options);

    /// The values of "act_mod" that `answer` takes.
    static std::vector<std::string> actions();
    engine::Json answer(const std::string& action, const native::Form& form);

    /// Whether `proof` is what a login of the account gave, or its password, as "openkey" carries it; a failure counts
    /// as it does in the account actions. It never waits: a password that is not yet due its turn proves nothing, so
    /// that a caller's lock is held throughout.
    bool proves(const std::string& account, std::string_view proof);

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
    void checkProof(const std::string& account, std::string_view proof, bool mayWait = true);

    /// Whether `proof` is a session or proof that was issued to the account, which no one guesses.
    bool isIssued(const std::string& account, std::string_view proof) const;

    /// The passwords of an account that failed, from whoever sent them: every sender is on this machine and can
    /// write any address. Past a few, each further check of the account waits its turn, and a right password is
    /// never refused for the wrong ones before it, unless so many checks of all accounts are waiting already.
    struct Failures {
        int count = 0;
        double last = 0;      ///< When the latest failed; they are forgotten a while after it.
        double nextTurn = 0;  ///< When the next check of the account may be made.
    };
    /// Refuses a check that is not due, unless it `mayWait` for a turn that is due soon.
    void waitForTurn(const std::string& account, bool mayWait = true);
    void noteFailure(const std::string& account);

    engine::Json describe(const ListedServer& server) const;
    engine::Json history(const std::string& account);

    Store& _store;
    Options _options;
    std::map<std::string, Failures> _failures;  ///< By account, of the accounts that exist.
    size_t _waiting = 0;                        ///< Checks that wait their turn now.
};

}  // namespace devserver
