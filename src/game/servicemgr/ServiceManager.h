// Builds, signs and sends the requests of the admin web service and the purchase reports. It reads no reply (WebReply.h
// helps with that) and logs nothing, since the forms hold passwords and keys.
#pragma once

#include "engine/base/Singleton.h"
#include "sys/HttpService.h"

namespace game {

class ServiceManager final : public engine::Singleton<ServiceManager> {
public:
    /// It outlives restarts, so a controller or view passes a `guard`ed callback.
    using Callback = sys::HttpService::Callback;
    using Text = const std::string&;

    void requestServerNotice(Callback callback, int appVer = 1);
    void requestChangePassword(Text account, Text old_password, Text password, Text re_password, Callback callback);

    // Each of these five aborts the pending request of its own kind.
    void requestRegister(Text account, Text password, Callback callback);
    void requestLoginAccount(Text account, Text password, Callback callback);
    void requestServerList(Text account, int page, Callback callback);
    /// An empty `rid` stands for no role.
    void requestLoginRole(Text account, int srvId, Text rid, Callback callback);
    /// Exchanges a channel's login for an account.
    void requestLoginRoleSDK(Text session, Callback callback);

    // Neither is sent while the player has no role. They carry the login's proof, never the password, and go over
    // https unless the game host is this machine.
    void requestPay(Text account, int srvId, Text rid, Callback callback);
    void facebookRequestPay(Text account, int srvId, Text rid);
    /// The address of a payment endpoint on the game host: https, unless the host is this machine or the setting
    /// "AllowPlainHttp" is on.
    static std::string payUrl(std::string_view pathAndQuery);
    /// What stands in for the password after the login: the service's proof of a login by password, or what the
    /// channel's login gave. Never the password itself.
    static const std::string& accountProof();

private:
    sys::HttpService::RequestId _reqRegisterId = 0;
    sys::HttpService::RequestId _reqLoginAccountId = 0;
    sys::HttpService::RequestId _reqServerListId = 0;
    sys::HttpService::RequestId _reqLoginRoleId = 0;
    sys::HttpService::RequestId _reqLoginRoleSDK = 0;
};

}  // namespace game
