// The part of the login controller that opens, closes and feeds its screens.
#include "engine/base/Log.h"
#include "game/login/LoginCtrl.h"

namespace game {

void LoginCtrl::openLoginView() {
    notBuilt("LoginView::open");
}

bool LoginCtrl::isLoginViewOpen() const {
    notBuilt("LoginView::isOpen");
    return true;
}

void LoginCtrl::setSelectServerVisible(bool) {
    notBuilt("LoginView::setSelectServerVisible");
}

void LoginCtrl::setLoginEnable(bool) {
    notBuilt("LoginView::setLoginEnable");
}

void LoginCtrl::setSeletServerEnable(bool) {
    notBuilt("LoginView::setSeletServerEnable");
}

void LoginCtrl::openWaiting() {
    notBuilt("WaitingView::open");
}

void LoginCtrl::closeWaiting() {
    notBuilt("WaitingView::close");
}

void LoginCtrl::openLoginNotice() {
    notBuilt("LoginNoticeView::open");
}

void LoginCtrl::showArrivedNotices() {
    notBuilt("LoginNoticeView::showNoticeContent");
}

void LoginCtrl::openAccountView() {
    notBuilt("AccountView::open");
}

void LoginCtrl::closeAccountView() {
    notBuilt("AccountView::close");
}

void LoginCtrl::openServerList() {
    notBuilt("ServerListView::open");
}

void LoginCtrl::closeServerList() {
    notBuilt("ServerListView::close");
}

void LoginCtrl::openCreateRoleView() {
    notBuilt("CreateRoleView::open");
}

void LoginCtrl::closeCreateRoleView() {
    notBuilt("CreateRoleView::close");
}

void LoginCtrl::onRandomNameCallback(const proto::U10016&) {
    notBuilt("CreateRoleView::setRoleName");
}

void LoginCtrl::closeView() {
    notBuilt("LoginCtrl::closeView");
}

}  // namespace game
