// The welfare hall: a column of tabs at the left and the chosen tab's page beside it. It opens on a tab, keeps each
// tab's page from its first choice until the controller ends (out of the scene while the hall is closed, so that a
// typed text is there again at the next showing), and draws the tabs' red dots from the model at each showing and in
// step with it while shown. The tabs of
// the rebate, rating, fan-page and share pages stand only for the channels of the setting "WelfareChannels" (a list of
// channel ids, empty by default) and never in store-review mode; the level tab goes once every level reward is
// claimed. The main screen is hidden while the hall shows.
#pragma once

#include <array>
#include <map>
#include <set>

#include "game/base/BaseView.h"
#include "game/welfare/WelfarePage.h"

namespace engine {
class Widget;
}

namespace game {

class WelfareView final : public ViewWith<int> {
public:
    /// The tabs in the column's order, from the top.
    static constexpr std::array kTabOrder{4, 2, 1, 3, 5, 6, 7, 8, 9, 10};

    void init() override;
    /// Keeps the pages, out of the scene, for the next showing.
    void close() override;

    /// Shows the hall on the tab; a tab that does not stand shows the level tab's page.
    void show(int tab);
    /// Chooses a tab: hides the page shown and shows the tab's, made on first use.
    void selecteTab(int tab);
    /// Takes the level tab out of the column.
    void hideLevButton();

    int curTab() const { return _tabNum; }
    /// Null while no page shows, or when no page has registered for the chosen tab.
    WelfarePage* shownPage() const { return _tab; }
    /// Whether the tab's button stands in the column.
    bool hasTabButton(int tab) const { return tabButton(tab) != nullptr; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void ButtonOnClick(engine::Widget& button);
    void closeButtonOnClick();
    void showRedPoint(int tab) { setRedPoint(tab, true); }
    void hideRedPoint(int tab) { setRedPoint(tab, false); }
    void setRedPoint(int tab, bool show);
    void updateFbAssess();
    void removeTab(int tab);
    engine::Widget* tabButton(int tab) const;
    bool isAllowedChannel() const;

    std::set<int> _ignoreList;  ///< The channel's tabs, where they do not stand.
    std::set<int>
        _removedTabs;  ///< Taken out of the column: the channel's tabs, and the level tab once all is claimed.
    std::map<int, engine::Owned<WelfarePage>> _pages;
    WelfarePage* _tab = nullptr;
    int _tabNum = 0;
};

}  // namespace game
