/*
 * Builds the hall from the model's open events and keeps one page shown beside the tabs. Opening
 * fills the tab list first, then subscribes to the dot events, and then runs the model's tests,
 * which fire those same events back at the hall to light the tabs. The chosen tab goes through the
 * list's selection to selecteTab, which closes the old page and has OpeningPages make the new one.
 * _curTab and _curPanel change together, and closePage resets both.
 */
#include "game/openActivity/OpenActivityHallView.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

using namespace OPENACTIVITY;

constexpr std::string_view kSheet = "res/newui/openActivity.csprite";
constexpr float kTabGap = 15;
/// Over the window's frame and under its tab column, title and close button.
constexpr int kPageZ = 5;

/// The test that makes an event's tab the one the hall opens on; each sets the event's dot as it runs. None for the
/// flash sales, which are never chosen so, and for ids that the hall does not know.
std::optional<bool> hasClaim(const OpenActivityModel& model, int id) {
    switch (id) {
        case ACT_ADVANCE:
        case ACT_EVERY_ADVANCE: return model.checkAdvanceRedPoint(id);
        case ACT_SURFACE_SPRINT: return model.checkSurfaceSprintRedPoint();
        case ACT_SURFACE_PEOPLE: return model.checkSurfacePeopleRedPoint();
        case ACT_TOTAL_RECHARGE:
        case ACT_EVERY_TOTAL_RECHARGE_1:
        case ACT_EVERY_TOTAL_RECHARGE_2: return model.checkTotalChargeRedPoint(id);
        case ACT_PEOPLE_RECHARGE: return model.checkPeopleChargeRedPoint();
        case ACT_EQUIP_UPGRADE: return model.checkEquipRedPoint();
        // Both ids share one test and one answer, so when both have tabs the earlier tab is the
        // one chosen.
        case ACT_DAILY_CHARGE_RETURN:
        case ACT_DAILY_CHARGE_RETURN_TWO: return model.checkDailyWelfareRedPoint();
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<OpeningTab> openingTabsOf(const OpenActivityModel& model) {
    std::vector<OpeningTab> tabs;
    for (const auto& [id, row] : config::ActSrvData.DATA1) {
        if (!OpeningPages::has(id) || !model.getActOpenState(id)) continue;
        tabs.push_back({.baseID = id, .sort = row.sort.value_or(0)});
    }
    // A row without a sort counts as 0. Stability keeps equal sorts in table order, so sorts 2, 1,
    // 1 for ids a, b, c give b, c, a.
    std::ranges::stable_sort(tabs, {}, &OpeningTab::sort);
    return tabs;
}

void OpenActivityHallView::init() {
    _uiPath = "src/data/ui/openActivity/OpenActivityHall";
    on("closeButtonOnClick", &OpenActivityHallView::closeButtonOnClick);
    ignore("blockTouch");
}

void OpenActivityHallView::openViewCallBack() {
    const OpenActivityPage& page = getParam();
    if (page.panelType == 1) image("title_img").loadCSprite(kSheet, "opentitle.png");
    if (page.panelType == 2) image("title_img").loadCSprite(kSheet, "everytitle.png");

    // Resets _curTab to 0 before a tab is chosen; otherwise selecteTab would take the same index
    // as already shown and open no page.
    closePage();
    sys::LayerManager::instance->hideMainUI();

    _tabs = openingTabsOf(OpenActivityCtrl::instance->getModel());
    _list.createView(get<engine::ListView>("ListView"), {.interval = kTabGap});
    _list.setSelectEventListener([this](const OpenActivityBtn& button) { itemSelect(button); });
    _list.setDataList(_tabs);

    // Subscribed after the tabs are listed and before checkRedPoint runs, since the events fired
    // by its tests are what sets the dots at opening.
    listen(OpenActivityEvent::SHOW_RED_POINT, &OpenActivityHallView::showRedPoint);
    listen(OpenActivityEvent::HIDE_RED_POINT, &OpenActivityHallView::hideRedPoint);
    if (!_tabs.empty()) _list.selectToIndex(checkRedPoint());
}

void OpenActivityHallView::closeViewCallBack() {
    sys::LayerManager::instance->showMainUI();
    closePage();
    _list.clean();
    _tabs.clear();
}

int OpenActivityHallView::checkRedPoint() const {
    const OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
    // Counted from 1, with 0 for none found yet. With tests false, true, true the result is 2;
    // with no claim at all it falls back to 1.
    int chosen = 0;
    for (size_t i = 0; i < _tabs.size(); ++i) {
        // Every test runs, since each sets its tab's dot.
        if (hasClaim(model, _tabs[i].baseID).value_or(false) && chosen == 0) chosen = static_cast<int>(i) + 1;
    }
    return chosen == 0 ? 1 : chosen;
}

void OpenActivityHallView::selecteTab(int index) {
    if (index == _curTab || index < 1 || static_cast<size_t>(index) > _tabs.size()) return;
    // Set before the list is told, so that a selection coming back from the list finds the same
    // index and returns at the test above.
    _curTab = index;
    _list.selectToIndex(index);  // the tab's face, when the hall chose it
    if (_curPanel) _curPanel->close();
    const int id = _tabs[index - 1].baseID;
    _curPanel = OpeningPages::make(id);
    // Without a page for the id the panel stays null, but the tab still counts as the current one.
    if (_curPanel) {
        _curPanel->open(id);
        _curPanel->setParent(&root(), kPageZ);
        _curPanel->show();
    }
    root().setVisible(true);
}

void OpenActivityHallView::closePage() {
    // The page is moved out first, so _curPanel is already null while the page closes. A second
    // call finds nothing to close.
    if (engine::Owned<OpeningPage> page = std::move(_curPanel)) page->close();
    _curTab = 0;
}

OpenActivityBtn* OpenActivityHallView::getItemByBaseID(int id) const {
    for (OpenActivityBtn* button : _list.getAllItem()) {
        if (button->getBaseID() == id) return button;
    }
    return nullptr;
}

void OpenActivityHallView::setRedPoint(int id, bool show) {
    // The model also fires for events that have no tab here, such as the second daily return;
    // those are passed over.
    if (OpenActivityBtn* button = getItemByBaseID(id)) button->setRedPoint(show);
}

}  // namespace game
