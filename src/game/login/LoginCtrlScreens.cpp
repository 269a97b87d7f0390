// The part of the login controller that opens, closes and feeds its screens.
#include "engine/base/Log.h"
#include "game/login/AccountView.h"
#include "game/login/CreateRoleView.h"
#include "game/login/LoginCtrl.h"
#include "game/login/LoginNoticeView.h"
#include "game/login/LoginView.h"
#include "game/login/RegisterView.h"
#include "game/login/ServerListView.h"
#include "game/login/WaitingView.h"

namespace game {

void LoginCtrl::createViews() {
    _loginView = scope().own(create<LoginView>());
    _accountView = scope().own(create<AccountView>());
    _registerView = scope().own(create<RegisterView>());
    _severListView = scope().own(create<ServerListView>());
    _noticeView = scope().own(create<LoginNoticeView>());
    _createRoleView = scope().own(create<CreateRoleView>());
    _waitingView = scope().own(create<WaitingView>());
}

void LoginCtrl::openLoginView() {
    _loginView->open();
}

bool LoginCtrl::isLoginViewOpen() const {
    return _loginView->isOpen();
}

void LoginCtrl::setSelectServerVisible(bool visible) {
    _loginView->setSelectServerVisible(visible);
}

void LoginCtrl::setLoginEnable(bool enabled) {
    _loginView->setLoginEnable(enabled);
}

void LoginCtrl::setSeletServerEnable(bool enabled) {
    engine::logDebug("LoginCtrl:setSeletServerEnable(val) {}", enabled);
    _loginView->setSeletServerEnable(enabled);
}

void LoginCtrl::openWaiting() {
    _waitingView->open();
}

void LoginCtrl::closeWaiting() {
    _waitingView->close();
}

void LoginCtrl::openLoginNotice() {
    _noticeView->open();
}

void LoginCtrl::showArrivedNotices() {
    // A quick reply finds the login screen still loading; a slow one must not put the notices over the game.
    if (_loginView->isClose()) return;
    _noticeView->isOpen() ? _noticeView->showNotices() : _noticeView->open();
}

void LoginCtrl::openAccountView() {
    _accountView->open();
}

void LoginCtrl::closeAccountView() {
    _accountView->close();
}

void LoginCtrl::setAccountString(const std::string& name) {
    if (_accountView->isOpen()) _accountView->setAccountString(name);
}

void LoginCtrl::refreshAccountList(const std::string& deleted) {
    if (_accountView->isOpen()) _accountView->refreshAccountList(deleted);
}

void LoginCtrl::openRegisterView() {
    _registerView->open();
}

void LoginCtrl::openServerList() {
    _severListView->open();
}

void LoginCtrl::closeServerList() {
    _severListView->close();
}

void LoginCtrl::openCreateRoleView() {
    _createRoleView->open();
}

void LoginCtrl::closeCreateRoleView() {
    _createRoleView->close();
}

void LoginCtrl::onRandomNameCallback(const proto::U10016& proposal) {
    engine::logDebug(":::::::返回随机名 {}", proposal.role_name);
    if (_createRoleView->isOpen()) _createRoleView->setRoleName(proposal.role_name);
}

void LoginCtrl::closeView() {
    _loginView->close();
    _accountView->close();
    _registerView->close();
    _severListView->close();
    _noticeView->close();
    _createRoleView->close();
}

}  // namespace game
