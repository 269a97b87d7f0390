// The way to the distribution channel's kit: its login and logout, the reports of the role and its gold, the store's
// price list, the purchases and the payment status that follows them, and the phone's clipboard, browser, share sheet,
// memory figures and notifications. What the kit says comes back through the native callbacks, which this registers
// for the whole run. On a platform other than Android and iOS every call to the kit is skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"
#include "native/kit/Callbacks.h"
#include "sys/RunValue.h"
#include "sys/Scope.h"

namespace config {
struct ChargeTier;
}

namespace game {

/// What the last payment-status reply said.
struct PayState {
    /// The account's balance that no purchase has used yet, in cents; none when the last reply gave none.
    std::optional<int64_t> PayAmount;
};

inline sys::RunValue<PayState> payState;

class SDKManager final : public engine::Singleton<SDKManager> {
public:
    /// A purchase that waits for the balance check's answer.
    struct PayRequest {
        int64_t totalFee = 0;  ///< The tier's price, in cents.
        int tierIndex = 0;
    };

    SDKManager();

    /// `kind` is "qq", "wx", "facebook" or empty. Success arrives as `LoginEvent::ACCOUNT_LOGIN_STATUS`.
    void login(std::string_view kind = {});
    void logout();
    /// Tells the kit the charge tiers, in builds that offer the Facebook login.
    void initFacebookChargeData();
    /// Puts the push-notification token into `accountInfo`, on iOS. The role's login asks for it.
    static void getIOSDeviceToken();
    void sendIOSLocalNotification(std::string_view title, std::string_view body, std::string_view subtitle);
    void createRoleInfo(int srvId, std::string_view srvName, std::string_view roleName, int64_t regTime,
                        std::string_view rid);
    /// Reports the role that has entered the game.
    void loginRoleInfo();
    /// Reports the role's new level.
    void updateRoleInfo();
    void gainGameCoin(int64_t amount);
    void consumeGameCoin(int64_t amount);

    /// The text arrives as `GameEvent::ON_CLIPBOARD_STR_RETURN`: from the kit on a phone (on Android a frame or more
    /// later), from the machine's own clipboard at once elsewhere.
    void getClipboardStr();
    void openWebpage(std::string_view url);
    void openShareView(std::string_view url, std::string_view quote);
    /// Each figure arrives as its `GameEvent`, and stays readable below.
    void getMaxMemory();
    void getCurMemory();
    void getFreeMemory();

    /// Buys a tier of the active list, by the road that the edition and the platform take. Without a kit, the game
    /// server is asked to credit it.
    void pay(int tierIndex);
    /// The Android kit's purchase of a tier; `money` is its price in cents.
    void reqPay(int64_t money, int tierIndex);
    void iosReqPay(int64_t money, int tierIndex);
    /// Prepare the purchase fields of `accountInfo` and its order text. Without an amount, the first writes "0" and
    /// the second nothing.
    void initPayInfo(std::optional<int64_t> amount = {});
    void initFaceBookPayInfo(std::optional<int64_t> amount = {});
    /// Asks whether a purchase has arrived; a decisive reply clears `globals.checkPayTime`.
    void reqPayStatus(std::optional<PayRequest> request = {});
    /// Reports a store purchase to the web service.
    void reqPayFaceBook();

private:
    void listenToKit();
    void onLoginSuccess(const std::string& text);
    void onSwitchLogin(const std::string& text);
    void onLogout();
    void onExit();
    void onPaySuccess(const std::string& text);
    /// The channels whose kit logs in with a token hand it to the web service for the account.
    void exchangeLoginToken(const std::string& token);
    void storeMemory(std::optional<double>& figure, const std::string& text, bool isMax, bool isCur);
    void onPayStatus(const std::optional<PayRequest>& request, int status, const std::string& body);

    /// A logout that the game asked for, until the kit confirms it: it restarts nothing.
    bool _logoutRequested = false;
    /// The kit's last account switch, for the next login.
    std::optional<std::string> _switchLogin;
    std::optional<double> _maxMemory;
    std::optional<double> _curMemory;
    std::optional<double> _freeMemory;
    std::vector<native::Callbacks::Registration> _callbacks;
    sys::Scope _heard;  ///< What it hears of the game.
};

}  // namespace game
