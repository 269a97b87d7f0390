/*
 * Signs the player in by name and password or through a channel, and changes passwords. The
 * configured login mode decides which panels show when the screen opens. The input fields are the
 * one source for a login: saved, newly registered and picked accounts are first filled in, and
 * requestLoginAccount then reads them back. An accepted reply writes the shared `loginAccount`,
 * announces the login and closes the screen. The password panel has fields and a reply handler of
 * its own, and shares only the saved accounts and the password field with the login.
 */
#include "game/login/AccountView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/TextField.h"
#include "game/base/Notices.h"
#include "game/login/LoginCtrl.h"
#include "game/login/LoginEvent.h"
#include "game/login/LoginKit.h"
#include "game/login/LoginTexts.h"
#include "game/login/PackageName.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/ServiceManager.h"
#include "game/servicemgr/WebReply.h"
#include "native/Bridge.h"
#include "sys/Time.h"

namespace game {
namespace {

using engine::TextField;

// Counted from the last press that was let through, whichever channel it was for.
constexpr double kSecondsBetweenChannelLogins = 1;

LoginModel& model() {
    return LoginCtrl::instance->getData();
}

// A name without a saved password comes back with an empty one, which isComplete then rejects.
Credentials savedAccount(const std::string& name) {
    return {.name = name, .password = model().getPwdByAccount(name).value_or("")};
}

bool isComplete(const Credentials& account) {
    return !account.name.empty() && !account.password.empty();
}

// The build must match none of the listed packages, on either platform.
bool hasFacebookLogin() {
    const std::string android = native::Bridge::instance->getGameConfig("androidPackageName");
    return android != PackageName::brelt && android != PackageName::brelt_vosk &&
           native::Bridge::instance->getGameConfig("iosPackageName") != PackageName::breltIos;
}

}  // namespace

void AccountView::init() {
    _uiPath = "src/data/ui/login/AccountUI";
    setNeedPlaySoundEffect(false);
    on("onClickPopListBtn", &AccountView::onClickPopListBtn);
    on("onClickEyeCloseBtn", [this] { showPassword(true); });
    on("onClickEyeOpenBtn", [this] { showPassword(false); });
    on("onClickRegisterBtn", &AccountView::onClickRegisterBtn);
    on("onClickLoginBtn", &AccountView::onClickLoginBtn);
    on("onClickPasswordBtn", &AccountView::onClickPasswordBtn);
    on("onChangePassworld", &AccountView::onChangePassworld);
    on("closePassworldPanel", &AccountView::closePassworldPanel);
    on("qqClick", [this] { loginThroughChannel("qq"); });
    on("wxClick", [this] { loginThroughChannel("wx"); });
    on("facebookClick", [this] { loginThroughChannel("facebook"); });
}

// With only the channels on offer, the account list and fields are left unprepared. In the other
// modes the account panel shows, and Facebook's joins it if both the mode and the package allow.
void AccountView::openViewCallBack() {
    listen(LoginEvent::ACCOUNT_PICKED, &AccountView::setAccountString);
    listen(LoginEvent::ACCOUNT_DELETED, &AccountView::refreshAccountList);
    const auto mode = configuredSdkLoginView();
    const bool isChannelOnly = mode == SdkLoginView::QQ_AND_WECHAT;
    const bool offersBoth = mode == SdkLoginView::ACCOUNT_AND_FACEBOOK;
    setVisible("qqwxPanel", isChannelOnly);
    setVisible("facebookPanel", offersBoth && hasFacebookLogin());
    setVisible("loginPanel", !isChannelOnly);
    if (isChannelOnly) return;

    initAccountView();
    // The fields must be filled by now, since the request reads them. Where Facebook is offered
    // too, the choice is left to the player and no login starts by itself.
    if (!offersBoth && model().getIsAutoLogin()) requestLoginAccount();
}

void AccountView::initAccountView() {
    _savedAccounts.createView(get<engine::ListView>("nameList"), {.interval = 5});
    _savedAccounts.setDataList(model().getAccountList());

    const AccountInfo& info = loginAccount.accountInfo;
    // An account registered just now goes before the last one used. When neither is complete, the
    // fields stay as they are.
    if (!info.regAccount.empty()) return fillIn({info.regAccount, info.regPwd});
    if (const Credentials last = savedAccount(model().getLoginAccount()); isComplete(last)) fillIn(last);
}

void AccountView::fillIn(const Credentials& account) {
    setText("nameInput", account.name);
    setText("pwdInput", account.password);
}

// Blanks around the name are dropped, so " anna " is sent as "anna"; the password is taken exactly
// as typed, since a blank may belong to it.
Credentials AccountView::typedAccount() const {
    return {.name = std::string(engine::trim(get<TextField>("nameInput").getString())),
            .password = get<TextField>("pwdInput").getString()};
}

void AccountView::showPassword(bool shown) {
    get<TextField>("pwdInput").setPasswordEnabled(!shown);
    setVisible("eyeOpenBtn", shown);
    setVisible("eyeCloseBtn", !shown);
}

void AccountView::onClickPopListBtn() {
    setVisible("nameList", !node("nameList").isVisible());
}

void AccountView::setAccountString(const std::string& name) {
    fillIn(savedAccount(name));
    setVisible("nameList", false);
}

void AccountView::refreshAccountList(const std::string& deleted) {
    // Only a field that still shows the deleted account is replaced; another name that the player
    // has typed stays.
    if (get<TextField>("nameInput").getString() == deleted) fillIn(savedAccount(model().getLoginAccount()));
    _savedAccounts.setDataList(model().getAccountList());
    // An emptied list is closed, as no row is left to pick and close it with.
    if (_savedAccounts.getItemCount() == 0) setVisible("nameList", false);
}

void AccountView::onClickRegisterBtn() {
    LoginCtrl::instance->openRegisterView();
    close();
}

void AccountView::onClickLoginBtn() {
    // A press on the button deserves an answer, so the missing part is told here;
    // requestLoginAccount itself stays silent because the automatic login uses it too.
    if (!isComplete(typedAccount())) return showNotice(LoginTexts::kFillInBoth);
    requestLoginAccount();
}

void AccountView::requestLoginAccount() {
    // The reply handler gets this copy, so a login is recorded for the account that was sent, even
    // if the fields have changed by then.
    const Credentials account = typedAccount();
    if (!isComplete(account)) return;
    LoginKit::initFacebookChargeData();
    // The reply counts even when this screen has closed, so it belongs to the controller's scope.
    const auto onReply = [this, account](int status, const std::string& text) { onLoginReply(account, status, text); };
    ServiceManager::instance->requestLoginAccount(account.name, account.password,
                                                  LoginCtrl::instance->scope().guard(onReply));
}

// An unreadable reply and a refusal each show a message and leave the screen open for another try.
// A refusal adds the server's own error text when there is one.
void AccountView::onLoginReply(const Credentials& account, int status, const std::string& text) {
    const auto reply = decodeWebReply(status, text);
    if (!reply) return showMessage(LoginTexts::kLoginFailed);
    if (!isAccepted(*reply))
        return showMessage(config::lang[LoginTexts::kLoginRefused] + findErrorText(*reply).value_or(""));

    AccountInfo& info = loginAccount.accountInfo;
    info.account = account.name;
    info.pwd = account.password;
    // A reply without the key still counts as a login, with an empty proof.
    info.proof = webText(*reply, "openkey").value_or("");
    info.isLogin = true;
    // The registered account has served its purpose; left in place, it would be filled in before
    // the last used account the next time this screen opens.
    info.regAccount.clear();
    info.regPwd.clear();
    loginAccount.sdkLoginSucc = false;
    // Fired only once `loginAccount` is complete, so that listeners find the new account in it.
    sys::fire(LoginEvent::ACCOUNT_LOGIN_STATUS);
    close();
}

void AccountView::loginThroughChannel(std::string_view kind) {
    const double now = sys::Time::instance->getNowTime();
    // After a press at 10.0 s, one at 10.8 s is dropped and one at 11.2 s goes through. A dropped
    // press does not restart the wait.
    if (now - _clickOpenTime <= kSecondsBetweenChannelLogins) return;
    _clickOpenTime = now;
    LoginKit::login(kind);
}

void AccountView::onClickPasswordBtn() {
    // Emptied at each opening, so that no password from an earlier attempt remains in the panel.
    for (const char* field : {"pNameInput", "pOldPassInput", "pNewPassInput", "pNewPassInput2"}) setText(field, "");
    setVisible("passWorldNode", true);
}

void AccountView::onChangePassworld() {
    const PasswordChange change{.account = get<TextField>("pNameInput").getString(),
                                .oldPassword = get<TextField>("pOldPassInput").getString(),
                                .newPassword = get<TextField>("pNewPassInput").getString(),
                                .repeated = get<TextField>("pNewPassInput2").getString()};
    // A fault found here is shown at once, and no request is sent.
    if (const auto fault = findPasswordChangeFault(change)) return showNotice(*fault);
    // This reply is bound to the view's own scope, unlike the login's, which is bound to the
    // controller's.
    ServiceManager::instance->requestChangePassword(
        change.account, change.oldPassword, change.newPassword, change.repeated,
        guard([this, change](int status, const std::string& text) { onChangePasswordReply(change, status, text); }));
}

// `change` is the copy taken when the request went out, so the password that is remembered is the
// one the server accepted, whatever the fields hold now.
void AccountView::onChangePasswordReply(const PasswordChange& change, int status, const std::string& text) {
    const auto reply = decodeWebReply(status, text);
    if (!reply) return;
    if (isAccepted(*reply)) {
        // The old password signs in no more: the remembered one, and the one filled in for this account, are the new.
        model().changePwd(change.account, change.newPassword);
        if (typedAccount().name == change.account) setText("pwdInput", change.newPassword);
        showNotice(LoginTexts::kPasswordChanged);
        closePassworldPanel();
    } else if (webNumber<int>(*reply, "ref") == 0) {
        // The old password is not the only thing a server refuses: a new one too short or too long is named by the
        // reply's error, and would otherwise send the player looking for a fault in a password that was right.
        showNotice(findErrorText(*reply).value_or(config::lang[LoginTexts::kWrongPassword]));
    }
}

}  // namespace game
