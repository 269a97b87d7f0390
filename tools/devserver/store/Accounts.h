// The registered accounts, with salted and hashed passwords, in one file that only its owner can read. It also holds,
// for this run only, what a login hands out: proofs that stand in for the password, and tickets for the game port.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/fields/Fields.h"

namespace devserver {

class Accounts {
public:
    explicit Accounts(std::filesystem::path file);

    bool exists(const std::string& account) const { return _credentials.contains(account); }
    bool hasPassword(const std::string& account, std::string_view password) const;
    /// Creates the account if need be, and saves. The account's proofs and tickets end. Throws, changing nothing,
    /// when it cannot save.
    void setPassword(const std::string& account, std::string_view password);

    /// A new proof of a login by password, which the client that made it shows in place of the password for a day.
    std::string issueProof(const std::string& account, int64_t now);
    bool hasProof(const std::string& account, std::string_view proof, int64_t now) const;

    /// A ticket for one game login in the next few minutes, handed to the client that passed the role check.
    std::string issueTicket(const std::string& account, int64_t now);
    /// Spends the first of the account's live tickets that `fits`, and tells whether there was one.
    bool spendTicket(const std::string& account, int64_t now, const std::function<bool(std::string_view)>& fits);

private:
    struct Credential {
        std::string salt;
        std::string hash;
        FIELDS(salt, hash)
    };

    struct Pass {
        std::string secret;
        int64_t issuedAt = 0;
    };
    /// Newest first, and a few at most, so that a client that asks again and again cannot fill the memory.
    using Passes = std::map<std::string, std::vector<Pass>>;

    static std::string issue(Passes& passes, const std::string& account, int64_t now);

    std::filesystem::path _file;
    std::map<std::string, Credential> _credentials;
    Passes _proofs;
    Passes _tickets;
};

}  // namespace devserver
