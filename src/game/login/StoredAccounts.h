// The accounts that this device remembers, most recent first, kept encrypted in the user defaults.
#pragma once

#include <string>
#include <vector>

namespace game {

struct StoredAccount {
    std::string name;
    std::string pwd;
    /// The scheme, host and port of the account service that took the password; empty for an account remembered
    /// before they were stored, whose service is not known.
    std::string origin;
};

/// Empty when nothing is stored. What cannot be read with this installation's key is moved aside, not lost.
std::vector<StoredAccount> loadStoredAccounts();
void saveStoredAccounts(const std::vector<StoredAccount>& accounts);

}  // namespace game
