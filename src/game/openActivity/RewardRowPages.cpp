/*
 * Fills the reward pages: each copies its event's rows from the model, sorts the copy, groups it
 * where the page has sub-tabs, and hands it to the row widgets. `openViewCallBack` has to run
 * first, as it prepares the widgets and starts listening. `show` then draws the page and starts
 * the countdown, while later model events go to `updateList`, which redraws rows and leaves the
 * countdown alone.
 */
#include "game/openActivity/RewardRowPages.h"

#include <algorithm>
#include <map>

#include "engine/ui/ListView.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"

namespace game {
namespace {

using namespace OPENACTIVITY;

constexpr float kSubTabGap = 10;

// One class can serve several events; `actId()` then tells which event's rows to read.
const OpeningPageRegistration<SurfaceAdvanceActivityView> kAdvance({ACT_ADVANCE, ACT_EVERY_ADVANCE});
const OpeningPageRegistration<SurfacePeopleActivityView> kPeople(ACT_SURFACE_PEOPLE);
const OpeningPageRegistration<TotalRechargeActivityView> kTotalRecharge({ACT_TOTAL_RECHARGE, ACT_EVERY_TOTAL_RECHARGE_1,
                                                                         ACT_EVERY_TOTAL_RECHARGE_2});
const OpeningPageRegistration<PeopleRechargeActivityView> kPeopleRecharge(ACT_PEOPLE_RECHARGE);
const OpeningPageRegistration<EquipUpgradeActivityView> kEquip(ACT_EQUIP_UPGRADE);

// A row without values counts as 0 and so comes before larger amounts of the same state.
int64_t amountOf(const OpeningPageRow& row) {
    return row.row.value.empty() ? 0 : row.row.value.front();
}

/// The rows, copied and sorted; none before the event's data.
OpeningRows sortedCopy(const OpeningRows* rows, void (*sort)(OpeningRows&) = sortRewardRows) {
    // The sort works on a copy, so the model's order stays untouched. A null pointer becomes an
    // empty list, which callers can show without a check of their own.
    OpeningRows sorted = rows ? *rows : OpeningRows();
    sort(sorted);
    return sorted;
}

}  // namespace

void sortRewardRows(OpeningRows& rows) {
    // The numeric order of OpeningRowState decides the order on screen, so moving its enumerators
    // reorders the pages. A claimable row with id 3 comes before a claimed row with id 1.
    std::ranges::stable_sort(rows, [](const OpeningPageRow& a, const OpeningPageRow& b) {
        return std::pair(a.state, a.row.id) < std::pair(b.state, b.row.id);
    });
}

void sortRechargeRows(OpeningRows& rows) {
    // Amounts are compared within one state: claimable rows of 500 and 100 list as 100, 500, and a
    // short row of 50 still follows both. Equal amounts keep the model's order.
    std::ranges::stable_sort(rows, [](const OpeningPageRow& a, const OpeningPageRow& b) {
        return std::pair(a.state, amountOf(a)) < std::pair(b.state, amountOf(b));
    });
}

std::vector<OpeningRows> groupByTab(const OpeningRows& rows) {
    // The map orders the groups by tab number. Rows with tabs 3, 1, 3 give two groups, tab 1 and
    // then tab 3, so a group's position is not its tab number.
    std::map<int, OpeningRows> byTab;
    for (const OpeningPageRow& row : rows) byTab[row.row.tab].push_back(row);
    std::vector<OpeningRows> groups;
    for (auto& [tab, group] : byTab) groups.push_back(std::move(group));
    return groups;
}

std::vector<OpeningRows> groupByEquipType(const OpeningRows& rows) {
    std::vector<OpeningRows> groups;
    // The order of this list is the order of the sub-tabs. Without tier rows the quality group
    // becomes the first.
    for (const int type : {kEquipTierType, kEquipQualityType}) {
        OpeningRows group;
        std::ranges::copy_if(rows, std::back_inserter(group),
                             [type](const OpeningPageRow& row) { return row.row.type == type; });
        if (!group.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

// Advancement ---------------------------------------------------------------------------------------------------------

void SurfaceAdvanceActivityView::init() {
    _uiPath = "src/data/ui/openActivity/SurfaceAdvanceActivity";
}

void SurfaceAdvanceActivityView::openViewCallBack() {
    prepareRows();
    listen(OpenActivityEvent::UPDATE_ADVANCE_INFO, &SurfaceAdvanceActivityView::updateList);
}

void SurfaceAdvanceActivityView::show() {
    updateList();
    updateTimeTxt(actId());
    root().setVisible(true);
}

void SurfaceAdvanceActivityView::updateList() {
    listRows(sortedCopy(model().getAdvanceActivityData(actId())));
}

// Everybody advances --------------------------------------------------------------------------------------------------

void SurfacePeopleActivityView::init() {
    // The layout is shared with the advancement page, so a change to it shows on both.
    _uiPath = "src/data/ui/openActivity/SurfaceAdvanceActivity";
}

void SurfacePeopleActivityView::openViewCallBack() {
    prepareRows();
    listen(OpenActivityEvent::UPDATE_SURFACE_PEOPLE_INFO, &SurfacePeopleActivityView::updateList);
}

void SurfacePeopleActivityView::show() {
    // Before the event's data the page stays hidden.
    const OpeningRows* rows = model().getSurfacePeopleData();
    if (!rows) return;
    listRows(sortedCopy(rows));
    updateTimeTxt(ACT_SURFACE_PEOPLE);
    root().setVisible(true);
}

void SurfacePeopleActivityView::updateList() {
    listRows(sortedCopy(model().getSurfacePeopleData()));
}

// Total recharge ------------------------------------------------------------------------------------------------------

void TotalRechargeActivityView::init() {
    _uiPath = "src/data/ui/openActivity/TotalRechargeActivity";
}

void TotalRechargeActivityView::openViewCallBack() {
    prepareTimeLine();
    listen(OpenActivityEvent::UPDATE_TOTAL_CHARGE_INFO, &TotalRechargeActivityView::updateList);
}

void TotalRechargeActivityView::show() {
    auto& list = get<engine::ListView>("ListView");
    list.removeAllItems();
    // The handles go together with the widgets they point to, so that `updateList` rebinds the new
    // ones.
    _listItemArr.clear();
    const OpeningRows* held = model().getTotalRechargeData(actId());
    for (OpeningPageRow& row : sortedCopy(held, sortRechargeRows)) {
        engine::Owned<TotalRechargeActivityItem> item = create<TotalRechargeActivityItem>();
        item->open(std::move(row));
        // The handle is taken before the item is moved into the list, which owns it from then on.
        _listItemArr.emplace_back(*item);
        list.pushBackCustomItem(UITemplate::intoRoot(std::move(item)));
    }
    list.jumpToTop();
    // Before the event's data there is nothing to count down to.
    if (held) updateTimeTxt(actId());
    root().setVisible(true);
}

void TotalRechargeActivityView::updateList() {
    OpeningRows rows = sortedCopy(model().getTotalRechargeData(actId()), sortRechargeRows);
    // Rows are matched to widgets by position, so after a claim changes the order a widget may
    // show a different row. The shorter of the two lists sets the limit.
    for (size_t k = 0; k < _listItemArr.size() && k < rows.size(); ++k) {
        if (_listItemArr[k]) _listItemArr[k]->reset(rows[k]);
    }
    get<engine::ListView>("ListView").jumpToTop();
}

// Pages with sub-tabs -------------------------------------------------------------------------------------------------

template <class Item>
void SubTabRowsPage<Item>::prepareSubTabs() {
    this->prepareRows();
    _tabView.createView(this->template get<engine::ListView>("ListView_tab"), {.interval = kSubTabGap});
    // The choice of a tab comes back through this listener, which lists the rows; `show` relies on
    // it for the first tab.
    _tabView.setSelectEventListener([this](const OpenSubActivityBtn& tab) { selecteTab(tab.getIndex()); });
}

template <class Item>
void SubTabRowsPage<Item>::show() {
    regroup();
    // Zero means that no tab is chosen. It stays so when there are no groups, and `updateList`
    // then lists nothing.
    _curTab = 0;
    _tabView.cancelSelect();
    _tabView.setDataList(_curList);
    if (!_curList.empty()) _tabView.selectToIndex(1);
    checkAllRedPoint();
    this->updateTimeTxt(this->actId());
    this->root().setVisible(true);
}

template <class Item>
void SubTabRowsPage<Item>::selecteTab(int index) {
    // With two groups, 1 and 2 pass. The test for less than 1 comes first because a negative index
    // would turn huge in the unsigned comparison.
    if (index < 1 || static_cast<size_t>(index) > _curList.size()) return;
    _curTab = index;
    this->listRows(_curList[index - 1]);
}

template <class Item>
void SubTabRowsPage<Item>::updateList() {
    regroup();
    // The chosen position survives the regrouping. If fewer groups remain than that position, the
    // list is left as it was.
    if (_curTab >= 1 && static_cast<size_t>(_curTab) <= _curList.size()) this->listRows(_curList[_curTab - 1]);
    checkAllRedPoint();
}

template <class Item>
void SubTabRowsPage<Item>::regroup() {
    _curList = group(sortedCopy(rows()));
}

template <class Item>
void SubTabRowsPage<Item>::checkAllRedPoint() {
    for (size_t k = 0; k < _curList.size(); ++k) {
        // Tabs count from 1 and groups from 0. A position without a tab widget is skipped.
        OpenSubActivityBtn* tab = _tabView.getItem(static_cast<int>(k) + 1);
        if (!tab) continue;
        tab->setRedPoint(std::ranges::any_of(
            _curList[k], [](const OpeningPageRow& row) { return row.state == OpeningRowState::kClaimable; }));
    }
}

// The template's members are defined in this source file, so they are instantiated here for each
// item type. A page with a new item type needs its own line, placed after the definitions.
template class SubTabRowsPage<PeopleRechargeActivityItem>;
template class SubTabRowsPage<EquipUpgradeActivityItem>;

void PeopleRechargeActivityView::init() {
    _uiPath = "src/data/ui/openActivity/PeopleRechargeActivity";
}

void PeopleRechargeActivityView::openViewCallBack() {
    prepareSubTabs();
    listen(OpenActivityEvent::UPDATE_PEOPLE_CHARGE_INFO, &PeopleRechargeActivityView::updateList);
}

const OpeningRows* PeopleRechargeActivityView::rows() const {
    return model().getPeopleRechargeData();
}

void EquipUpgradeActivityView::init() {
    _uiPath = "src/data/ui/openActivity/EquipUpgradeActivity";
}

void EquipUpgradeActivityView::openViewCallBack() {
    prepareSubTabs();
    listen(OpenActivityEvent::UPDATE_EQUIP_UPGRADE, &EquipUpgradeActivityView::updateList);
}

const OpeningRows* EquipUpgradeActivityView::rows() const {
    // This is the address of a reference and so not null: before any data the page gets whatever
    // rows the model holds, not a null pointer as elsewhere.
    return &model().getEquipUpgradeInfo();
}

}  // namespace game
