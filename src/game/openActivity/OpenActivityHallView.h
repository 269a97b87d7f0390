// The hall of the opening events: a column of tabs, one for each open event whose page has registered, smallest
// `sort` first, and beside it the chosen event's page. Events of both halls that run at once all get tabs; the two
// hall buttons differ only by the title. It opens on the first tab whose event has something to claim, else on the
// first; the flash sales are never chosen so. The tabs stay as they were at the opening, their red dots following the
// model, and the main screen stays hidden while the hall is open.
#pragma once

#include <vector>

#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/openActivity/OpenActivityBtn.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpeningPage.h"

namespace game {

/// The tabs of the events that are open now and have a page, smallest `sort` first; events of one sort keep the
/// table's order of ids.
std::vector<OpeningTab> openingTabsOf(const OpenActivityModel& model);

class OpenActivityHallView final : public ViewWith<OpenActivityPage> {
public:
    void init() override;

    /// Selects the tab counted from 1: closes the page shown and opens that tab's.
    void selecteTab(int index);

    const std::vector<OpeningTab>& tabs() const { return _tabs; }
    /// Counted from 1; 0 before a tab is chosen.
    int curTab() const { return _curTab; }
    /// Null while no page shows.
    OpeningPage* shownPage() const { return _curPanel.get(); }
    /// The tab of the event, null for none.
    OpenActivityBtn* getItemByBaseID(int id) const;

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void itemSelect(const OpenActivityBtn& button) { selecteTab(button.getIndex()); }
    void closeButtonOnClick() { close(); }
    /// Runs each tab's test of something to claim, which sets its dot, and returns the first tab whose test holds.
    int checkRedPoint() const;
    void showRedPoint(int id) { setRedPoint(id, true); }
    void hideRedPoint(int id) { setRedPoint(id, false); }
    void setRedPoint(int id, bool show);
    void closePage();

    std::vector<OpeningTab> _tabs;
    int _curTab = 0;
    engine::Owned<OpeningPage> _curPanel;
    util::ListView<OpenActivityBtn> _list;
};

}  // namespace game
