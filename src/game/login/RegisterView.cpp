/*
 * Takes a name and a password, typed or made up, and asks the account service to register them.
 * When it accepts, the account is left in `loginAccount` with automatic sign-in turned on, and the
 * account screen opens in place of this one. After a refusal or a failure the screen stays open
 * with its fields, for another try.
 */
#include "game/login/RegisterView.h"

#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextField.h"
#include "game/base/Notices.h"
#include "game/login/LoginCtrl.h"
#include "game/login/LoginTexts.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/ServiceManager.h"
#include "game/servicemgr/WebReply.h"

namespace game {
namespace {

using engine::TextField;

}  // namespace

void RegisterView::init() {
    _uiPath = "src/data/ui/login/RegisterUI";
    setNeedPlaySoundEffect(false);
    on("onClickRandomBtn", &RegisterView::onClickRandomBtn);
    on("onClickReturnBtn", &RegisterView::onClickReturnBtn);
    on("onClickRegisterBtn", &RegisterView::onClickRegisterBtn);
    // The terms line is not a link.
    ignore("onClickUserServiceTxt");
}

void RegisterView::onClickRandomBtn() {
    const Credentials account = makeRandomCredentials();
    setText("nameInput", account.name);
    setText("pwdInput", account.password);
}

void RegisterView::onClickReturnBtn() {
    LoginCtrl::instance->openAccountView();
    close();
}

void RegisterView::onClickRegisterBtn() {
    // Agreement to the terms comes first: without it the fields are not even checked.
    if (!get<engine::CheckBox>("agreeCBox").isSelected()) return showMessage(LoginTexts::kAgreeFirst);
    const Credentials account{.name = get<TextField>("nameInput").getString(),
                              .password = get<TextField>("pwdInput").getString()};
    if (const auto fault = findRegistrationFault(account)) return showMessage(*fault);

    // Holds its own copy of the account, so the reply is matched with what was sent even if the
    // player has edited the fields since.
    const auto onReply = [this, account](int status, const std::string& text) {
        onRegisterReply(account, status, text);
    };
    ServiceManager::instance->requestRegister(account.name, account.password, guard(onReply));
}

void RegisterView::onRegisterReply(const Credentials& account, int status, const std::string& text) {
    const auto reply = decodeWebReply(status, text);
    // A reply that cannot be decoded counts as a failure; one that was decoded but not accepted
    // shows the service's own reason, if it gave one.
    if (!reply) return showMessage(LoginTexts::kRegisterFailed);
    if (!isAccepted(*reply))
        return showMessage(config::lang[LoginTexts::kRegisterRefused] + findErrorText(*reply).value_or(""));

    engine::logInfo("registered the account {}", account.name);
    // The flag and the account must be set before `onClickReturnBtn`, which opens the account
    // screen that is to use them.
    LoginCtrl::instance->getData().setIsAutoLogin(true);
    loginAccount.accountInfo.regAccount = account.name;
    loginAccount.accountInfo.regPwd = account.password;
    onClickReturnBtn();
}

}  // namespace game
