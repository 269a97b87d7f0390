/*
 * Hosts one tab page at a time, found by key among the registered pages, plus the divorce panel,
 * which lies over the overview tab. Tab clicks, the opening parameter and `SELECT_HALL_TAB` all go
 * through `selectedTab`, which closes the page being left and opens and shows the next. Other code
 * steers the open hall by events, and red dots are read from the controller.
 */
#include "game/marry/MarryHallView.h"

#include "data/cfg/Lang.h"
#include "game/base/Hud.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarryPage.h"
#include "game/marry/MarryTexts.h"
#include "sys/EventManager.h"

namespace game {
namespace {

std::string indexed(std::string_view name, int tab) {
    return fmt::format("{}{}", name, tab);
}

MarryPage* registeredPage(std::string_view key) {
    // An unregistered key and a page that is not a `MarryPage` both give null, which callers treat
    // as a tab without a page.
    if (!TabPages<MarryCtrl>::has(key)) return nullptr;
    return dynamic_cast<MarryPage*>(&TabPages<MarryCtrl>::get(*MarryCtrl::instance, key));
}

}  // namespace

void MarryHallView::init() {
    _uiPath = "src/data/ui/marry/MarryHallUI";
    addResource("res/newui/common.csprite");
    on("onTabClick", &MarryHallView::onTabClick);
    on("closeButtonOnClick", &MarryHallView::close);
    on("closeJieShao", &MarryHallView::closeJieShao);
    // The backdrop only keeps touches from the world behind the hall.
    ignore("blockTouch");
}

MarryPage* MarryHallView::pageOf(int tab) const {
    if (tab < 1 || tab > kTabs) return nullptr;
    return registeredPage(MarryTab::keyOf(tab));
}

MarryPage* MarryHallView::divorcePanel() const {
    return registeredPage(MarryTab::kDivorce);
}

void MarryHallView::openViewCallBack() {
    if (_param.data) _tabData = _param.data;
    closeJieShao();
    _curPanel = {};
    _curTab.reset();
    for (int tab = 1; tab <= kTabs; ++tab) {
        // Tabs count from 1 and captions from 0, so tab 1 takes caption 0. The normal and the
        // selected label carry the same text.
        const std::string caption = config::lang[MarryTexts::kTabCaptions[static_cast<size_t>(tab - 1)]];
        setText(indexed("tabText_n_", tab), caption);
        setText(indexed("tabText_s_", tab), caption);
    }
    syncRedPoint();
    listen(MarryEvent::SYNC_MARRY_RED_POINT, &MarryHallView::syncRedPoint);
    listen(MarryEvent::SELECT_HALL_TAB, &MarryHallView::selectedTab);
    listen(MarryEvent::SHOW_DIVORCE, &MarryHallView::openDivorceView);
    listen(MarryEvent::SHOW_JIESHAO, &MarryHallView::showJieShao);
    // Counted before the first tab is selected, so a page opened by that selection already belongs
    // to the new opening.
    MarryCtrl::instance->countHallOpening();
    selectedTab(_param.tab.value_or(MarryTab::kOverview));
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{.kind = MarryJump::kFunctionKind, .id = MarryJump::kMarryFunction});
}

void MarryHallView::closeViewCallBack() {
    // The divorce panel is closed separately because `_curPanel` only ever holds a tab's own page.
    if (MarryPage* divorce = divorcePanel(); divorce && !divorce->isClose()) divorce->close();
    if (MarryPage* page = _curPanel.get(); page && !page->isClose()) page->close();
    _curPanel = {};
    // Without this reset, the next opening on the same tab would be taken for a repeated selection
    // and skipped.
    _curTab.reset();
}

void MarryHallView::onTabClick(engine::Widget& sender) {
    selectedTab(sender.getTag());
}

void MarryHallView::selectedTab(int tab) {
    if (!getRoot() || _curTab == tab) return;
    // Has to come before `_curTab` changes: `openDivorceView` does nothing unless the overview is
    // still the current tab.
    if (tab != MarryTab::kOverview) openDivorceView(false);
    _curTab = tab;
    for (int other = 1; other <= kTabs; ++other) {
        setVisible(indexed("tab_s_", other), other == tab);
        setVisible(indexed("tab_n_", other), other != tab);
    }
    if (MarryPage* left = _curPanel.get(); left && !left->isClose()) left->close();
    _curPanel = {};
    MarryPage* page = pageOf(tab);
    if (!page) return;
    _curPanel = *page;
    if (page->isClose()) openPage(*page, true);
    // Called for a page that was already open as well as for one just opened, so `showPage` must
    // cope with both.
    page->showPage();
}

void MarryHallView::openPage(MarryPage& page, bool visible) {
    page.setPageVisible(visible);
    page.setLayer(node("panel_container"));
    page.setNeedPlaySoundEffect(false);
    // Applies the visibility again once the page has loaded. It reads the page's latest wish and
    // not `visible`, which `openDivorceView` may have overruled since.
    page.setLoadFinishCallBack([](BaseView& shown) {
        auto& opened = static_cast<MarryPage&>(shown);
        opened.setPageVisible(opened.isPageVisible());
    });
    page.open(_tabData ? Value(*_tabData) : Value());
}

void MarryHallView::openDivorceView(bool show) {
    if (_curTab != MarryTab::kOverview) return;
    // The overview is hidden and not closed, so going back only has to make it visible again.
    if (MarryPage* overview = _curPanel.get()) overview->setPageVisible(!show);
    MarryPage* divorce = divorcePanel();
    if (!divorce) return;
    if (divorce->isClose()) openPage(*divorce, show);
    divorce->setPageVisible(show);
    if (show) divorce->showPage();
}

void MarryHallView::showJieShao() {
    if (getRoot()) setVisible("jieShao_layout", true);
}

void MarryHallView::closeJieShao() {
    if (getRoot()) setVisible("jieShao_layout", false);
}

void MarryHallView::syncRedPoint() {
    if (!getRoot()) return;
    const auto& ctrl = *MarryCtrl::instance;
    setVisible(indexed("red_point_", MarryTab::kTokens), ctrl.hasPop("XINWU"));
    setVisible(indexed("red_point_", MarryTab::kActivity), ctrl.hasPop("MARRY_FUBEN"));
}

}  // namespace game
