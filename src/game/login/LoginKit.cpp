/*
 * Forwards the login's requests to the newest registered set of kit calls.
 */
#include "game/login/LoginKit.h"

namespace game {
namespace {

// Null while nothing is registered. It is looked up anew at each call, so no pointer outlives its
// registration.
const LoginKitCalls* loginKit() {
    return sys::Registry<LoginKitCalls>::newest();
}

}  // namespace

void LoginKit::login(std::string_view kind) {
    // A kit may leave a call unset. The request is then dropped, not passed to an older
    // registration.
    if (const LoginKitCalls* kit = loginKit(); kit && kit->login) kit->login(kind);
}

void LoginKit::logout() {
    if (const LoginKitCalls* kit = loginKit(); kit && kit->logout) kit->logout();
}

void LoginKit::initFacebookChargeData() {
    if (const LoginKitCalls* kit = loginKit(); kit && kit->initFacebookChargeData) kit->initFacebookChargeData();
}

void LoginKit::createRoleInfo(int srvId, std::string_view srvName, std::string_view roleName, int64_t regTime,
                              std::string_view rid) {
    if (const LoginKitCalls* kit = loginKit(); kit && kit->createRoleInfo) {
        kit->createRoleInfo(srvId, srvName, roleName, regTime, rid);
    }
}

void LoginKit::setSpeechUrl() {
    if (const LoginKitCalls* kit = loginKit(); kit && kit->setSpeechUrl) kit->setSpeechUrl();
}

}  // namespace game
