// What the client asks of user names, passwords and role names before it sends them. Each check gives the id of the
// text that tells the player what is wrong, or none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct Credentials {
    std::string name;
    std::string password;
};

struct PasswordChange {
    std::string account;
    std::string oldPassword;
    std::string newPassword;
    std::string repeated;
};

std::optional<int> findRegistrationFault(const Credentials& account);
std::optional<int> findPasswordChangeFault(const PasswordChange& change);
/// `name` has been trimmed. Its length and its characters are for the server to judge.
std::optional<int> findRoleNameFault(std::string_view name);

/// An account that passes the checks, for a player who does not care to think of one.
Credentials makeRandomCredentials();

}  // namespace game
