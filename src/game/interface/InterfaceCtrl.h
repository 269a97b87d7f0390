// The character window: tab 1 is the role's, and tab n + 1 that of advancement line n. The controller makes the
// advancement lines' controller, asks the server for every open line's state, and keeps the page that fills the
// window so that it closes at the next tab change and when the window hides.
#pragma once

#include <map>

#include "game/base/BaseCtrl.h"
#include "game/base/BaseView.h"

namespace game {

class InterfaceCtrl final : public BaseCtrl<InterfaceCtrl> {
public:
    static constexpr int kRoleTab = 1;

    /// Opens the window on a tab, or moves an open one there; a tab of a line that has not opened shows the role.
    void showView(int tab = kRoleTab);
    /// Makes the window, so that later requests only show it.
    void initView();
    /// Hides the window, with the page that fills it; nothing while it is hidden.
    void hideView();
    bool isShown() const;

    /// The page now fills the window: it is laid into the window and closed at the next tab change.
    void showTab(BaseView& page);
    /// Closes the page that fills the window, if any.
    void closeTab();

    /// Whether the tab's function has opened for the role.
    static bool isTabOpen(int tab);
    /// The last dot that the line's checks gave its tab.
    bool hasLinePop(int line) const { return _linePops.contains(line) && _linePops.at(line); }

private:
    void init() override;
    /// Asks for the grown information of every open line.
    void requestLines();

    engine::Handle<BaseView> _tabView;
    std::map<int, bool> _linePops;
};

}  // namespace game
