// The revive dialog: who killed the role, a free and a paid revive, and a countdown that ends in the free one. Its
// parameter is the killer's name, when the server gave one.
#pragma once

#include "game/base/BaseView.h"
#include "util/tools/Countdown.h"

namespace util {
class RichTextEx;
}

namespace game {

class RebornView final : public ViewWith<std::optional<std::string>> {
private:
    void init() override;
    void openViewCallBack() override;

    void setUpButtons();
    void showDeathLine();

    void onGoldBtnClick();
    void onFreeBtnClick();

    bool _paysGold = false;
    int _countdownText = 0;
    util::Countdown _countdown{scope()};
};

}  // namespace game
