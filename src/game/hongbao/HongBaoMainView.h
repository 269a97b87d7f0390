// The red-packet window: a column of two tabs, the player's own packets and the grab history, and the chosen tab's
// page beside it. Each opening makes the pages anew, each at its first choice.
#pragma once

#include <map>

#include "game/base/BaseView.h"

namespace engine {
class Widget;
}

namespace game {

class HongBaoPage;

class HongBaoMainView final : public BaseView {
public:
    enum Tab { kBag = 1, kHistory = 2 };

    void init() override;
    void selecteTab(int tab);
    int curTab() const { return _tab; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void ButtonOnClick(engine::Widget& button);
    void closeButtonOnClick();

    std::map<int, HongBaoPage*> _pages;  ///< Owned by the window's layout, for this opening.
    HongBaoPage* _shown = nullptr;
    int _tab = 0;
};

}  // namespace game
