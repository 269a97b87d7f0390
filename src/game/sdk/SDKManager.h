// The way to the distribution channel's kit.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Singleton.h"

namespace game {

class SDKManager final : public engine::Singleton<SDKManager> {
public:
    /// `kind` is "qq", "wx", "facebook" or empty. Success arrives as `LoginEvent::ACCOUNT_LOGIN_STATUS`.
    void login(std::string_view kind = {});
    void logout();
    /// Tells the kit the charge tiers, in builds that offer the Facebook login.
    void initFacebookChargeData();
    /// Puts the push-notification token into `accountInfo`, on iOS.
    void getIOSDeviceToken();
    void createRoleInfo(int srvId, std::string_view srvName, std::string_view roleName, int64_t regTime,
                        std::string_view rid);
    /// Reports the role that has entered the game.
    void loginRoleInfo();
    /// Reports the role's new level.
    void updateRoleInfo();
    /// Asks whether a purchase has arrived; a decisive reply clears `globals.checkPayTime`.
    void reqPayStatus();
    void gainGameCoin(int64_t amount);
    void consumeGameCoin(int64_t amount);
};

}  // namespace game
