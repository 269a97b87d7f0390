// The registered accounts, with salted and hashed passwords, in one file that only its owner can read.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "data/fields/Fields.h"

namespace devserver {

class Accounts {
public:
    explicit Accounts(std::filesystem::path file);

    bool exists(const std::string& account) const { return _credentials.contains(account); }
    bool hasPassword(const std::string& account, std::string_view password) const;
    /// Creates the account if need be, and saves.
    void setPassword(const std::string& account, std::string_view password);

    /// Lets the account log in on the game port for the next few minutes.
    void admit(const std::string& account, int64_t now) { _admittedAt[account] = now; }
    bool isAdmitted(const std::string& account, int64_t now) const;

private:
    struct Credential {
        std::string salt;
        std::string hash;
        FIELDS(salt, hash)
    };

    std::filesystem::path _file;
    std::map<std::string, Credential> _credentials;
    std::map<std::string, int64_t> _admittedAt;
};

}  // namespace devserver
