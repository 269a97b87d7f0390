// What the account service and the game server share, and what survives a restart in the data folder.
#pragma once

#include <mutex>

#include "devserver/store/Accounts.h"
#include "devserver/store/Roles.h"

namespace devserver {

struct Store {
    Store(const std::filesystem::path& folder, int64_t now);

    /// Held for each web request and each step of the game port, so that the code behind both is single-threaded.
    std::mutex mutex;
    /// When the folder was first used; the client counts the server's days from it.
    const int64_t openTime;
    Accounts accounts;
    Roles roles;
};

}  // namespace devserver
