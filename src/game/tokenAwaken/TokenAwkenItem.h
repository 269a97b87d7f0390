// A goal of token awakening: what it asks, how far the role has come, its rewards, and its claim button or the stamp
// of its claim. It redraws itself whenever the achievements change.
#pragma once

#include "game/base/UITemplate.h"
#include "game/tokenAwaken/TokenAwakenCtrl.h"

namespace game {

class TokenAwkenItem final : public TemplateWith<TokenGoal> {
public:
    void init() override;
    /// Binds another goal and draws it; a goal without a row draws nothing.
    void reset(TokenGoal goal);

private:
    void openViewCallBack() override;
    void updateInfo();
    void updateIcon(const config::TokenTaskRow& row);
    void updateBtn(int64_t current, int need);
    void updateItem(const config::TokenTaskRow& row);
    void getBtnClick();

    const config::TokenTaskRow* _row = nullptr;
};

}  // namespace game
