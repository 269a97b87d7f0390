// The login feature: it owns the login model and screens, decides what a tap on an enter button leads to, and holds the
// login conversation with the game server. The game states drive it.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/login/LoginModel.h"

namespace game {

class LoginCtrl final : public BaseCtrl<LoginCtrl> {
public:
    void init() override;

    LoginModel& getData() { return _model; }
    /// The server being entered or played on. Throws before one has been chosen.
    const ServerEntry& getLoginServerInfo() const { return loginServer(); }

    /// Asks once, and opens the notice screen when the notices arrive.
    void requestLoginNotice();
    /// Has the web service check the account for that server, and then connects. Heard only during server choice.
    void handleClickEnterGameBtn(ServerEntryPtr entry);
    /// The reply to a check that is under way will be ignored.
    void cancelRoleCheck() { _roleCheck.end(); }

    void onReqLogin();
    void onReqRandomName(int sex);
    void onReqCreateRole(const std::string& name, int sex);
    void onReqRoleLoginGame(Int64 roleId, const std::string& ext_param);

    // The screens. Each opens only when it is closed, and closes only when it is open.

    void openLoginView();
    bool isLoginViewOpen() const;
    void setSelectServerVisible(bool visible);
    void setLoginEnable(bool enabled);
    void setSeletServerEnable(bool enabled);
    void openWaiting();
    void closeWaiting();
    void openLoginNotice();
    void openAccountView();
    void closeAccountView();
    void setAccountString(const std::string& name);
    void refreshAccountList(const std::string& deleted);
    void openRegisterView();
    void openServerList();
    void closeServerList();
    /// Reopens the server list when the login server was entered from it.
    void checkOpenServerList();
    void openCreateRoleView();
    void closeCreateRoleView();
    /// Closes all of them but the waiting ring.
    void closeView();

private:
    void clean() override { cancelRoleCheck(); }

    ServerEntry& loginServer() const;
    bool mayEnterLoginServer() const;
    void onRoleCheckReply(int status, const std::string& text);
    void showArrivedNotices();
    void sendRoleListRequest();

    void onLoginCallback(const proto::U10012&);
    void onRoleListCallback(const proto::U10014& list);
    void onRandomNameCallback(const proto::U10016& proposal);
    void onCreteRoleCallback(const proto::U10018& created);
    void onRoleLoginGameCallback(const proto::U10020& entered);

    LoginModel _model;
    sys::Scope _roleCheck;
    /// What the role check's reply gave for the game login that follows it; spent by that login.
    std::string _gameLoginTicket;
};

}  // namespace game
