// The character window's frame: the title, the tab strip with each line's red dot and the mark of the line that
// today's race features, and the return button, which on a line's tab first asks the advancement screen whether the
// player means to leave.
#pragma once

#include <map>

#include "game/base/BaseView.h"

namespace game {

class CommonItem;

class InterfaceView final : public ViewWith<int> {
public:
    /// Builds the strip afresh and shows the tab, or the first open line's when the strip lacks it.
    void showView(int tab);
    /// Shows the tab's page; choosing the tab that is shown opens its page anew.
    void selectTab(int tab);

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
