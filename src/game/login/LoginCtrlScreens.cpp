// The part of the login controller that opens, closes and feeds its screens.
#include "engine/base/Log.h"
#include "game/login/AccountView.h"
#include "game/login/CreateRoleView.h"
#include "game/login/LoginCtrl.h"
#include "game/login/LoginEvent.h"
#include "game/login/LoginNoticeView.h"
#include "game/login/LoginView.h"
#include "game/login/RegisterView.h"
#include "game/login/ServerListView.h"
#include "game/login/WaitingView.h"

namespace game {

void LoginCtrl::openLoginView() {
    view<LoginView>().open();
}

bool LoginCtrl::isLoginViewOpen() const {
    // Looks the view up with shown instead of view, and takes null to mean that it is not open.
    return shown<LoginView>() != nullptr;
}

void LoginCtrl::setSelectServerVisible(bool visible) {
    view<LoginView>().setSelectServerVisible(visible);
}

void LoginCtrl::setLoginEnable(bool enabled) {
    view<LoginView>().setLoginEnable(enabled);
}

void LoginCtrl::setSeletServerEnable(bool enabled) {
    engine::logDebug("LoginCtrl:setSeletServerEnable(val) {}", enabled);
    view<LoginView>().setSeletServerEnable(enabled);
}

// The ring is not among the screens that closeView closes, so whoever opens it has to call
// closeWaiting.
void LoginCtrl::openWaiting() {
    view<WaitingView>().open();
}

void LoginCtrl::closeWaiting() {
    view<WaitingView>().close();
}

void LoginCtrl::openLoginNotice() {
    view<LoginNoticeView>().open();
}

void LoginCtrl::showArrivedNotices() {
    // A quick reply finds the login screen still loading; a slow one must not put the notices over the game.
    if (view<LoginView>().isClose()) return;
    // Fired before the open: a board that is already up redraws from the event, as the open below
    // does nothing for it, while a closed board reads the model when it opens.
    sys::fire(LoginEvent::LOGIN_NOTICES_ARRIVED);
    view<LoginNoticeView>().open();  // nothing more when it is open already
}

void LoginCtrl::openAccountView() {
    view<AccountView>().open();
}

void LoginCtrl::closeAccountView() {
    view<AccountView>().close();
}

// Only passes the name on; the model's current account does not change here.
void LoginCtrl::setAccountString(const std::string& name) {
    sys::fire(LoginEvent::ACCOUNT_PICKED, name);
}

// Removes nothing itself. LoginModel::delAccount has to run first, or the redrawn list would still
// hold the deleted name.
void LoginCtrl::refreshAccountList(const std::string& deleted) {
    sys::fire(LoginEvent::ACCOUNT_DELETED, deleted);
}

void LoginCtrl::openRegisterView() {
    view<RegisterView>().open();
}

void LoginCtrl::openServerList() {
    view<ServerListView>().open();
}

void LoginCtrl::closeServerList() {
    view<ServerListView>().close();
}

void LoginCtrl::openCreateRoleView() {
    view<CreateRoleView>().open();
}

void LoginCtrl::closeCreateRoleView() {
    view<CreateRoleView>().close();
}

// Needs no test of the game state: it neither opens a screen nor moves the login on, and a
// proposal that nobody listens for has no effect.
void LoginCtrl::onRandomNameCallback(const proto::U10016& proposal) {
    engine::logDebug(":::::::返回随机名 {}", proposal.role_name);
    sys::fire(LoginEvent::RANDOM_NAME, proposal.role_name);
}

// Names its screens one by one, so a new login screen has to be added here too or it will stay up
// when the login ends.
void LoginCtrl::closeView() {
    view<LoginView>().close();
    view<AccountView>().close();
    view<RegisterView>().close();
    view<ServerListView>().close();
    view<LoginNoticeView>().close();
    view<CreateRoleView>().close();
}

}  // namespace game
