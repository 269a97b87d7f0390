// The revive dialog: who killed the role, a free and a paid revive, and a countdown that ends in the free one. Its
// parameter is the killer's name, when the server gave one.
#pragma once

#include "game/base/BaseView.h"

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
    void showCountdown();
    void countDown();

    void onGoldBtnClick();
    void onFreeBtnClick();

    bool _paysGold = false;
    int _times = 0;
    int _countdownText = 0;
    engine::Handle<util::RichTextEx> _countdown;
};

}  // namespace game
