// Where a player signs in: with a name and password, which may be saved ones, or through the channel kit's buttons. It
// also changes passwords.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/login/AccountListItemView.h"
#include "game/login/LoginRules.h"

namespace game {

class AccountView final : public BaseView {
public:
    void init() override;

private:
    /// Fills in a saved account, and closes their list.
    void setAccountString(const std::string& name);
    /// The saved account `deleted` is gone.
    void refreshAccountList(const std::string& deleted);
    void openViewCallBack() override;
    void initAccountView();
    void fillIn(const Credentials& account);
    Credentials typedAccount() const;
    void showPassword(bool shown);

    void onClickPopListBtn();
    void onClickRegisterBtn();
    void onClickLoginBtn();
    void requestLoginAccount();
    void onLoginReply(const Credentials& account, int status, const std::string& text);
    void loginThroughChannel(std::string_view kind);

    void onClickPasswordBtn();
    void onChangePassworld();
    void onChangePasswordReply(const PasswordChange& change, int status, const std::string& text);
    void closePassworldPanel() { setVisible("passWorldNode", false); }

    util::ListView<AccountListItemView> _savedAccounts;
    double _clickOpenTime = 0;
};

}  // namespace game
