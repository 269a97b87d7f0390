// The operator's notices, one to a tab.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/login/LoginTabs.h"

namespace game {

class LoginNoticeView final : public BaseView {
public:
    void init() override;

private:
    /// Takes the model's notices, and shows the first.
    void showNotices();
    void openViewCallBack() override;
    void showNoticeContent(const LoginNotice& notice);

    util::ListView<LoginNoticeItem> _tabs;
};

}  // namespace game
