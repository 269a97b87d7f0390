// The accounts that this device remembers, most recent first, kept encrypted in the user defaults.
#pragma once

#include <string>
#include <vector>

namespace game {

struct StoredAccount {
    std::string name;
    std::string pwd;
};

/// Empty when nothing is stored, or it was stored under another installation's key.
std::vector<StoredAccount> loadStoredAccounts();
void saveStoredAccounts(const std::vector<StoredAccount>& accounts);

}  // namespace game
