// The character window: tab 1 is the role's page, and tab n + 1 the advancement screen on line n. The controller makes
// the role page's and the advancement lines' controllers, asks the server for every open line's state, and keeps the
// page that fills the window so that it closes at the next tab change and when the window hides.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/base/BaseCtrl.h"
#include "game/base/BaseView.h"
#include "sys/Registry.h"

namespace engine {
class Node;
}

namespace game {

/// The role tab's page, which the role's own source supplies (`RolePageRegistration`): the character window's
/// controller makes it and opens it on the role tab.
class RolePage : public Controller {
public:
    /// Opens the page and makes it the window's content.
    virtual void openView() = 0;
};

/// A tab of the strip.
struct CharacterTab {
    int tab = 0;
    bool featured = false;  ///< The line of today's advancement race.
    bool operator==(const CharacterTab&) const = default;
};

class InterfaceCtrl final : public BaseCtrl<InterfaceCtrl> {
public:
    static constexpr int kRoleTab = 1;

    /// Opens the window on a tab, or brings the open one to the front there. A tab that the strip lacks shows the
    /// first open line's.
    void showView(int tab = kRoleTab);
    /// Makes the window, so that later requests only show it.
    void initView();
    /// Hides the window, with the page that fills it; nothing while it is hidden.
    void hideView();
    bool isShown() const;

    /// Closes the page that fills the window and opens the tab's.
    void changeTab(int tab);
    /// The page now fills the window: it is laid into the window and closed at the next tab change.
    void showTab(BaseView& page);
    /// Closes the page that fills the window, if any.
    void closeTab();
    bool hasTab() const { return static_cast<bool>(_tabView); }
    /// The title bar's return button; null while the window is not shown.
    engine::Node* getCloseBtn() const;

    /// Throws while no role page is registered.
    RolePage& roleCtrl() const;

    /// The role's tab, then every open line's in line order.
    static std::vector<CharacterTab> characterTabs(std::optional<int> featuredLine);
    /// The last dot that the line's checks gave its tab.
    bool hasLinePop(int line) const { return _linePops.contains(line) && _linePops.at(line); }

private:
    void init() override;
    /// Asks for the grown information of every open line.
    void requestLines();

    RolePage* _roleCtrl = nullptr;
    engine::Handle<BaseView> _tabView;
    std::map<int, bool> _linePops;
};

struct RolePageMaker {
    engine::Owned<RolePage> (*make)();
};

/// Makes `Page` the role tab's page, from the page's own source; the newest registration counts.
template <class Page>
struct RolePageRegistration : sys::Registration<RolePageMaker> {
    RolePageRegistration() : Registration(&makePage) {}

private:
    static engine::Owned<RolePage> makePage() { return sys::makeModule<Page>(); }
};

}  // namespace game
