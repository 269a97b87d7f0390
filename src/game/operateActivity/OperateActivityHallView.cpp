/*
 * Builds the tabs and pages of one group at the opening, then switches between the pages. The tabs
 * are a join of the open list, the stored displays and the client's table, taken once. The map of
 * pages owns them and `_tabView` only points into it, so the pointer is cleared before the map is.
 */
#include "game/operateActivity/OperateActivityHallView.h"

#include <algorithm>

#include "data/cfg/ActSrvYunData.h"
#include "data/cfg/FunOpenData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "game/base/Hud.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/openActivity.csprite";
/// Over the window's frame and under its strip and close button.
constexpr int kPageZ = 5;

}  // namespace

std::vector<HallTab> hallTabsOf(const OperateActivityModel& model, int group) {
    std::vector<HallTab> tabs;
    if (group <= 0) return tabs;  // opened without a group: an event of group 0 belongs to no hall
    for (const proto::ActTerm& term : model.getOpenUpData()) {
        const config::OperatedEventRow* row = config::ActSrvYunData.DATA1.find(static_cast<int>(term.id));
        const proto::U30891* cfg = model.getCfgData(term.id);
        if (!row || !cfg || cfg->group != group || row->is_open_panel != config::OperatedEventRow::kTabAndButton) {
            continue;
        }
        tabs.push_back({.term = term, .sort = row->sort});
    }
    // Stable, so events with the same `sort` keep the order of the open list.
    std::ranges::stable_sort(tabs, {}, &HallTab::sort);
    return tabs;
}

void OperateActivityHallView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateActivityHall";
    addResource("res/newui/operateActivity.csprite");
    addResource("res/newui/openActivityIcon.csprite");
    addResource("res/effect/title.csprite");
    on("closeButtonOnClick", &OperateActivityHallView::closeButtonOnClick);
    ignore("blockTouch");
}

void OperateActivityHallView::openViewCallBack() {
    _group = getParam();
    const OperateActivityCtrl& ctrl = *OperateActivityCtrl::instance;
    if (const config::ActivityGroup* row = ctrl.getCurActivityFunOpenCfg(_group)) {
        image("title_img").loadCSprite(kSheet, row->title_img + ".png");
    }

    _tabs = hallTabsOf(ctrl.model(), _group);
    // The pages have to exist before a tab is selected below, because selecteTab looks them up by
    // event. A kind without a page still has its tab.
    for (const HallTab& tab : _tabs) {
        const int type = OperateActivityType::typeOf(tab.term.id);
        if (engine::Owned<OperatePage> page = OperatePages::make(type)) {
            _panelArr.insert_or_assign(tab.term.id, std::move(page));
        }
    }

    _list.createView(get<engine::ListView>("ListView"), {.interval = kTabGap});
    // Set before the first selection, so that selecting a tab can open its page.
    _list.setSelectEventListener([this](const OperateActivityBtn& button) { itemSelect(button); });
    _list.setDataList(_tabs);
    _list.selectToIndex(1);

    // The group and the flag sent are ignored and all tabs are read again from the model. The
    // direct call below sets the dots at once instead of waiting for the next report.
    listen(MainEvent::SYNC_OPERATE_ICON_RED, [this](int, bool) { checkRedPoint(); });
    checkRedPoint();
}

void OperateActivityHallView::closeViewCallBack() {
    _tabView = nullptr;
    _list.clean();
    // The pages close with the layout that holds them; the next opening makes new ones.
    _panelArr.clear();
    _tabs.clear();
}

void OperateActivityHallView::checkRedPoint() {
    const OperateActivityModel& model = OperateActivityCtrl::instance->model();
    for (OperateActivityBtn* button : _list.getAllItem())
        button->setRedPoint(model.getRedPointData(button->getActId()));
}

void OperateActivityHallView::selecteTab(uint32_t actId) {
    // The old page is closed and forgotten before the lookup, so an event without a page leaves
    // `_tabView` null and not pointing at a closed page.
    if (OperatePage* shown = std::exchange(_tabView, nullptr)) shown->close();
    OperatePage* page = pageOf(actId);
    if (!page) return;
    page->open(actId);
    page->setParent(&root(), kPageZ);
    _tabView = page;
}

OperatePage* OperateActivityHallView::pageOf(uint32_t actId) const {
    const auto page = _panelArr.find(actId);
    return page == _panelArr.end() ? nullptr : page->second.get();
}

}  // namespace game
