// What the login knows before the player is in the world: accounts, servers, roles and the notices. Only the remembered
// accounts outlive it.
#pragma once

#include <map>

#include "data/proto/proto_100.h"
#include "game/login/ServerEntry.h"
#include "game/login/StoredAccounts.h"

namespace game {

struct LoginNotice {
    int type = 0;  ///< Orders the tabs.
    std::string tips;
    std::optional<std::string> content;
};

/// The setting "ShowSDKLoginView": which buttons the account screen has in a build with a channel kit.
enum class SdkLoginView { QQ_AND_WECHAT = 1, ACCOUNT_AND_FACEBOOK = 2 };

/// None when the setting is empty or no number.
std::optional<SdkLoginView> configuredSdkLoginView();

class LoginModel {
public:
    static constexpr size_t SIZE = 50;  ///< Servers in a group.
    static constexpr size_t kMaxAccounts = 20;
    using RoleList = std::vector<proto::U10014::Role>;

    LoginModel() { initAccount(); }

    // Each remembered account belongs to the account service that took its password, and its password goes only
    // there: the list shows the accounts of this service, which alone become current, fill in and sign in by
    // themselves, and also the names remembered before services were told apart, which are kept but whose passwords
    // the player types again.

    /// Makes the account current, and remembers it for this service unless a channel kit does the login.
    void setAccountPwd(std::string account, std::string pwd);
    /// After a change of password: the account, where it is remembered for this service, keeps its place with the new
    /// password. Nothing else changes.
    void changePwd(std::string_view account, std::string pwd);
    /// The first of the remaining accounts of this service becomes current.
    void delAccount(std::string_view account);
    /// Most recent first.
    std::vector<std::string> getAccountList() const;
    /// Remembered for this service.
    std::optional<std::string> getPwdByAccount(std::string_view account) const;
    void setLoginAccount(std::string account) { _account = std::move(account); }
    /// Empty when there is none.
    const std::string& getLoginAccount() const { return _account; }
    void setIsAutoLogin(bool isAutoLogin) { _isAutoLogin = isAutoLogin; }
    bool getIsAutoLogin() const { return _isAutoLogin; }

    /// These take members of the server-list reply, in this order, and skip the items that they cannot read.
    void setIsWhiteList(const engine::Json& isAdmin);
    void setHistory(const engine::Json& history);
    void setServerList(const engine::Json& all);

    /// Whether the account may enter servers that are not open.
    bool getIsWhiteList() const { return _isWhiteList; }
    /// Lowest id first; none until the list has arrived.
    const std::optional<ServerList>& getAllServerList() const { return _allList; }
    const ServerList& getRecommendList() const { return _recommendList; }
    const ServerList& getHistoryList() const { return _historyList; }
    /// The recent group, then the newest servers' group down to the oldest's.
    const std::vector<ServerGroup>& getGroupList() const { return _groupList; }

    /// The server that the login screen shows. Like the next two, it may be null.
    const ServerEntryPtr& getLastServerInfo() const { return _lastServerInfo; }
    void setLastServerInfo(ServerEntryPtr entry);
    /// The server last entered from the server list screen.
    const ServerEntryPtr& getSelectedServerInfo() const { return _selectedServerInfo; }
    void setSelectedServerInfo(ServerEntryPtr entry) { _selectedServerInfo = std::move(entry); }
    /// The server being entered, which stays the player's server during play.
    const ServerEntryPtr& getLoginServerInfo() const { return _loginServerInfo; }
    void setLoginServerInfo(ServerEntryPtr entry) { _loginServerInfo = std::move(entry); }

    void setRoleList(RoleList roles) { _roleList = std::move(roles); }
    const RoleList& getRoleList() const { return _roleList; }
    void setCreateName(std::string name) { _createName = std::move(name); }
    const std::string& getCreateName() const { return _createName; }

    /// Takes the notice reply's list, and skips the entries without a numeric type.
    void setLoginNotice(const engine::Json& list);
    /// In the order received; none until they have arrived.
    const std::optional<std::vector<LoginNotice>>& getLoginNotice() const { return _notice; }

private:
    void initAccount();
    void makeFirstAccountCurrent();
    /// The scheme, host and port of the account service in use.
    static std::string accountOrigin();
    static bool isForThisService(const StoredAccount& stored);
    /// Of this service, or of one not known.
    static bool isShownHere(const StoredAccount& stored);
    void buildGroups();

    std::vector<StoredAccount> _accounts;
    std::string _account;
    bool _isAutoLogin = false;
    bool _isWhiteList = false;

    std::optional<ServerList> _allList;
    ServerList _recommendList;
    ServerList _historyList;
    std::map<int, ServerEntryPtr> _historyDic;
    std::vector<ServerGroup> _groupList;
    ServerEntryPtr _lastServerInfo;
    ServerEntryPtr _selectedServerInfo;
    ServerEntryPtr _loginServerInfo;

    RoleList _roleList;
    std::string _createName;
    std::optional<std::vector<LoginNotice>> _notice;
};

}  // namespace game
