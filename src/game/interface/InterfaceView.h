// The character window's frame: the title, the tab strip with each line's red dot, and the return button, which on a
// line's tab first asks the advancement screen whether the player means to leave.
#pragma once

#include <map>

#include "game/base/BaseView.h"

namespace game {

class CommonItem;

class InterfaceView final : public ViewWith<int> {
public:
    /// Shows the tab's page; does nothing for the tab that is shown.
    void selectTab(int tab);
    int shownTab() const { return _shownTab; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void initTabs();
    void onReturn();
    void updatePop(int line, bool show);

    std::map<int, engine::Handle<CommonItem>> _tabs;
    int _shownTab = 0;
};

}  // namespace game
