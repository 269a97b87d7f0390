// Creates an account, and hands it to the account screen to sign in.
#pragma once

#include "game/base/BaseView.h"
#include "game/login/LoginRules.h"

namespace game {

class RegisterView final : public BaseView {
public:
    void init() override;

private:
    void onClickRandomBtn();
    void onClickReturnBtn();
    void onClickRegisterBtn();
    void onRegisterReply(const Credentials& account, int status, const std::string& text);
};

}  // namespace game
