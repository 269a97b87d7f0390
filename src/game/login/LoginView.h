// The title screen, which lies under all the other login screens. Once the servers are known it shows the one that its
// button enters.
#pragma once

#include <array>
#include <string_view>

#include "game/base/BaseView.h"

namespace game {

class LoginView final : public BaseView {
public:
    static constexpr std::string_view kLayout = "src/data/ui/login/LoginUI";
    /// Those of its layout, which the start has decoded by the time the screen opens.
    static constexpr std::array<std::string_view, 2> kSheets{"res/newui/login.csprite", "res/newui/common.csprite"};

    void init() override;

    void setSelectServerVisible(bool visible);
    void setLoginEnable(bool enabled) { _enableEnterGameBtn = enabled; }
    void setSeletServerEnable(bool enabled) { _enableSelectServer = enabled; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void refreshServerInfo();

    void onClickEnterGameBtn();
    void onClickSelectNode();
    void onClickAccountBtn();
    void cleanDataBtn();
    void sureCleanSrc();

    bool _enableEnterGameBtn = false;
    bool _enableSelectServer = false;
};

}  // namespace game
