// The hall's pages of reward rows: advancement (100, 101), everybody advances (300), total recharge (400 to 402),
// group first charge (500) and equipment targets (700). Each reads its event's rows from the model, lists them by
// state (rows that never claim first, then claimable, short and claimed) and then by row, counts down to the event's
// end and redraws when the model tells it so. The group first charge and the equipment targets group their rows under
// sub-tabs, each with a red dot while one of its rows can be claimed.
#pragma once

#include <variant>
#include <vector>

#include "game/base/list/ListView.h"
#include "game/base/list/RecyclingList.h"
#include "game/openActivity/OpenActivityBtn.h"
#include "game/openActivity/OpenActivityItem.h"
#include "game/openActivity/OpeningPage.h"

namespace game {

using OpeningRows = std::vector<OpeningPageRow>;

/// Rows by state, smallest first, and rows of one state by their id.
void sortRewardRows(OpeningRows& rows);
/// The total recharge's order: by state, then by the amount.
void sortRechargeRows(OpeningRows& rows);
/// The group first charge's sub-tabs: one group for each `tab` number, smallest first, each in the rows' order.
std::vector<OpeningRows> groupByTab(const OpeningRows& rows);
/// The equipment targets' sub-tabs: the tier targets, then the quality targets; an empty group is left out, and rows
/// of any other type are not listed.
std::vector<OpeningRows> groupByEquipType(const OpeningRows& rows);

/// A page whose rows fill a recycling list of six row widgets.
template <class Item>
class RecyclingRowsPage : public OpeningPage {
public:
    /// The rows listed, in their order.
    const OpeningRows& listedRows() const { return _listView->getData(); }

protected:
    /// At opening: the time line, the row list, and the root hidden until the page shows.
    void prepareRows() {
        this->prepareTimeLine();
        _listView = &util::Tools::listViewOptimize<Item>(this->template get<engine::ListView>("ListView"), kKeptRows);
        this->root().setVisible(false);
    }
    void listRows(OpeningRows rows) {
        _listView->initItems(std::move(rows));
        _listView->getRoot().jumpToTop();
    }

private:
    static constexpr int kKeptRows = 5;
    util::RecyclingList<Item>* _listView = nullptr;
};

class SurfaceAdvanceActivityView final : public RecyclingRowsPage<SurfaceAdvanceActivityItem> {
public:
    void show() override;

private:
    void init() override;
    void openViewCallBack() override;
    void updateList();
};

class SurfacePeopleActivityView final : public RecyclingRowsPage<SurfacePeopleActivityItem> {
public:
    void show() override;

private:
    void init() override;
    void openViewCallBack() override;
    void updateList();
};

/// One row widget for each row, made at each showing and rebound in place by a refresh.
class TotalRechargeActivityView final : public OpeningPage {
public:
    void show() override;
    const std::vector<engine::Handle<TotalRechargeActivityItem>>& rowItems() const { return _listItemArr; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _listItemArr.clear(); }
    void updateList();

    std::vector<engine::Handle<TotalRechargeActivityItem>> _listItemArr;
};

/// A page of rows grouped under sub-tabs; it shows its first sub-tab at every showing and keeps the one chosen
/// through refreshes.
template <class Item>
class SubTabRowsPage : public RecyclingRowsPage<Item> {
public:
    void show() override;
    /// Counted from 1.
    void selecteTab(int index);
    int curTab() const { return _curTab; }
    const std::vector<OpeningRows>& groups() const { return _curList; }
    OpenSubActivityBtn* subTab(int index) const { return _tabView.getItem(index); }

protected:
    /// The rows, none before the event's data.
    virtual const OpeningRows* rows() const = 0;
    virtual std::vector<OpeningRows> group(const OpeningRows& rows) const = 0;

    void prepareSubTabs();
    void updateList();
    void forgetTab() { _curTab = 0; }

private:
    void regroup();
    void checkAllRedPoint();

    std::vector<OpeningRows> _curList;
    int _curTab = 0;
    util::ListView<OpenSubActivityBtn> _tabView;
};

class PeopleRechargeActivityView final : public SubTabRowsPage<PeopleRechargeActivityItem> {
private:
    void init() override;
    void openViewCallBack() override;
    const OpeningRows* rows() const override;
    std::vector<OpeningRows> group(const OpeningRows& rows) const override { return groupByTab(rows); }
};

class EquipUpgradeActivityView final : public SubTabRowsPage<EquipUpgradeActivityItem> {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { forgetTab(); }
    const OpeningRows* rows() const override;
    std::vector<OpeningRows> group(const OpeningRows& rows) const override { return groupByEquipType(rows); }
};

}  // namespace game
