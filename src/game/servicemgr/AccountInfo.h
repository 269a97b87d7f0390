// The account of this run, as the login screens and the channel kit's callbacks leave it and the web service's requests
// prove it. It holds secrets: never log it.
#pragma once

#include <cstdint>
#include <string>

#include "sys/RunValue.h"

namespace game {

struct AccountInfo {
    std::string account;
    std::string pwd;
    /// What the account service's login gave to stand in for the password in later requests; empty when it gave none.
    std::string proof;
    bool isLogin = false;
    bool isNotRember = false;  ///< Set by a channel login: no account is remembered for the rest of the run.
    int64_t reg_time = 0;

    // An account just registered, until it has signed in.
    std::string regAccount;
    std::string regPwd;

    // From the channel's login.
    std::string session_id;
    std::string app_id;
    std::string open_key;
    std::string pf;
    std::string pf_key;
    std::string pay_token;
    std::string deviceToken;

    // From the channel's last payment.
    std::string orderId;
    std::string productId;
    std::string token;
    std::string coOrderId;
    std::string packageName;
    std::string zoneId;
    std::string amount;
};

/// Set back at each start.
struct LoginAccount {
    AccountInfo accountInfo;
    bool sdkLoginSucc = false;  ///< The last login was a channel's, not the account screen's.
};

inline sys::RunValue<LoginAccount> loginAccount;

}  // namespace game
