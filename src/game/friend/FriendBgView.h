// The friend window: four tabs (friends, enemies, the blacklist, and search with the applications), each page made
// on its first showing and kept, hidden, while the window is open.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/WindowTabs.h"

namespace game {

class FriendBgView final : public ViewWith<int> {
public:
    static constexpr int kTabs = 4;
    static constexpr int kSearchTab = 4;

    void selectedTag(int tab);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void checkPop();

    WindowTabs _pages;
};

}  // namespace game
