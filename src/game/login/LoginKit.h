// What the login asks of the phone's kits: the channel's login and logout, the price list that an edition with the
// Facebook login wants before an account's login, the report of a role just created, and the voice kit's addresses
// at each server entry. The kits stand above the login, and answer from their own source:
//
//     const LoginKitRegistration kLoginKit({.login = ..., .logout = ..., ...});
//
// While nothing answers, each call does nothing. A registration counts for as long as it lives.
#pragma once

#include <cstdint>
#include <string_view>

#include "sys/Registry.h"

namespace game {

struct LoginKitCalls {
    /// `kind` is "qq", "wx", "facebook" or empty.
    void (*login)(std::string_view kind) = nullptr;
    void (*logout)() = nullptr;
    void (*initFacebookChargeData)() = nullptr;
    void (*createRoleInfo)(int srvId, std::string_view srvName, std::string_view roleName, int64_t regTime,
                           std::string_view rid) = nullptr;
    void (*setSpeechUrl)() = nullptr;
};

using LoginKitRegistration = sys::Registration<LoginKitCalls>;

/// Each asks the newest registration.
namespace LoginKit {

void login(std::string_view kind = {});
void logout();
void initFacebookChargeData();
void createRoleInfo(int srvId, std::string_view srvName, std::string_view roleName, int64_t regTime,
                    std::string_view rid);
void setSpeechUrl();

}  // namespace LoginKit
}  // namespace game
