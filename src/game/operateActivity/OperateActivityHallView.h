// The hall of one group of the events that the operator schedules: a strip of tabs, one for each open event of the
// group that the client's table shows in the hall, in the table's order, and below it the page of the chosen event.
// It opens with the group; 0 lists nothing. The tabs stay as they were at the opening; only their red dots follow
// the model while it is open.
#pragma once

#include <map>
#include <vector>

#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/operateActivity/OperateActivityBtn.h"
#include "game/operateActivity/OperatePage.h"

namespace game {

class OperateActivityModel;

/// The events of `group` that get a tab, smallest `sort` first: those in the open list whose display has come with
/// that group and whose row of the table shows them in the hall. An event that has ended keeps its tab while it is in
/// the list. A group of 0 or less stands for none, and has no tabs.
std::vector<HallTab> hallTabsOf(const OperateActivityModel& model, int group);

class OperateActivityHallView final : public ViewWith<int> {
public:
    static constexpr float kTabGap = 15;

    void init() override;

    /// Sets every tab's dot from its event's flag.
    void checkRedPoint();
    /// Closes the page shown, and shows the event's page if its kind has one.
    void selecteTab(uint32_t actId);

    int group() const { return _group; }
    const std::vector<HallTab>& tabs() const { return _tabs; }
    /// Null while no page shows.
    OperatePage* shownPage() const { return _tabView; }
    /// The page made for the event at this opening; null for none.
    OperatePage* pageOf(uint32_t actId) const;

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void itemSelect(const OperateActivityBtn& button) { selecteTab(button.getActId()); }
    void closeButtonOnClick() { close(); }

    int _group = 0;
    std::vector<HallTab> _tabs;
    std::map<uint32_t, engine::Owned<OperatePage>> _panelArr;
    OperatePage* _tabView = nullptr;
    util::ListView<OperateActivityBtn> _list;
};

}  // namespace game
