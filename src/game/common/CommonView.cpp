/*
 * Runs a window that shows one page at a time behind a strip of tabs. Opening the window and
 * pressing a button both lead to selectedTag, which hides the page on view and then shows the new
 * tab's page again or has openPage get it from the tab's host. A page may finish loading after the
 * player has moved on, so onPageLoaded checks the arrival against _shownTab before letting it be
 * seen. Pages stay in _viewList while hidden, and closing the window empties it.
 */
#include "game/common/CommonView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/ListView.h"
#include "game/GameEvent.h"
#include "game/ViewEvent.h"
#include "game/common/CommonItem.h"
#include "game/common/TabHost.h"
#include "game/common/TitleFrame.h"

namespace game {
namespace {

/// From this many tabs on, the strip scrolls.
constexpr size_t kScrollingTabs = 7;

}  // namespace

void CommonView::init() {
    _uiPath = "src/data/ui/common/InterfaceUI";
    // The backdrop only keeps touches from the world.
    ignore("blockTouch");
}

void CommonView::showView(ContainerParam wanted) {
    const bool wasOpen = isOpen();
    // Compared by key before open, which takes `wanted` over; afterwards the old and new lists
    // could no longer be told apart.
    const bool hasSameTabs =
        std::ranges::equal(wanted.tabs, _param.tabs, {}, &config::ContainerTab::tab, &config::ContainerTab::tab);
    open(std::move(wanted));
    // A window that was closed builds its strip and first page in openViewCallBack, so the rest is
    // for one already on screen.
    if (!wasOpen) return;
    if (!hasSameTabs) initTabs();
    selectedTag(_param.tab);
}

TitleFrame& CommonView::titleBar() const {
    return nested<TitleFrame>("titleFrameNode");
}

void CommonView::openViewCallBack() {
    listen(GameEvent::COMMON_VIEW_POP_UPDATE, &CommonView::updatePop);
    listen(View::CLOSE_VIEW, [this] { close(); });
    sys::fire(View::IS_SHOW_VIEW, true);
    showReviewBackground("background_2_1");

    titleBar().setReturnHandler([this] { close(); });
    titleBar().setTitle(kInterfaceSheet, _param.atom + ".png");
    initTabs();
    selectedTag(_param.tab);
}

void CommonView::closeViewCallBack() {
    // Shown pages have closed with this window's root; these are the ones still loading.
    for (const auto& [tab, page] : std::exchange(_viewList, {})) {
        if (page) page->close();
    }
    _itemList.clear();
    // Left set, the same tab would count as a repeat at the next opening and get no page.
    _shownTab.clear();
    sys::fire(View::IS_SHOW_VIEW, false);
}

void CommonView::initTabs() {
    // Counts the function's configured tabs, not the unlocked ones, so a lone unlocked tab out of
    // three still gets its button.
    const bool hasStrip = config::FunOpenData.DATA5.at(_param.atom).size() > 1;
    setVisible("bottomNode", hasStrip);
    auto& list = get<engine::ListView>("tab_list");
    list.removeAllItems();
    _itemList.clear();
    list.setTouchEnabled(_param.tabs.size() >= kScrollingTabs);
    if (!hasStrip) return;

    float percent = 0;
    for (const config::ContainerTab& row : _param.tabs) {
        auto& item = addTemplate<CommonItem>(list.getContainer());
        item.setTab(row.tab, [this, tab = row.tab] { selectedTag(tab); });
        const TabHost* host = TabHost::find(row.ctrl);
        item.setPop(host && host->hasPop(row.tab));
        _itemList[row.tab] = item;
        if (row.tab == _param.tab && _itemList.size() > 1) {
            // The place among the buttons made so far, as a share of all: the fifth of 8 tabs
            // gives 62.5. The first tab leaves the strip at 0.
            percent = 100 * static_cast<float>(_itemList.size()) / static_cast<float>(_param.tabs.size());
        }
    }
    list.forceDoLayout();
    if (_param.tabs.size() >= kScrollingTabs) list.jumpToPercentVertical(percent);
}

void CommonView::selectedTag(const std::string& tab) {
    for (const auto& [key, item] : _itemList) item->setSelected(key == tab);
    if (tab == _shownTab) return engine::logInfo("重复打开同一个切卡 {}", tab);

    // _shownTab changes before any page is touched, since onPageLoaded judges by it. An old page
    // that is still loading is not hidden here but on its arrival.
    if (TabPage* old = findPage(std::exchange(_shownTab, tab)); old && old->isOpen()) {
        old->root().setVisible(false);
        old->hideCallback();
    }
    TabPage* page = findPage(tab);
    if (!page) return openPage(tab);
    // A page that is still loading needs nothing now; onPageLoaded will show it.
    if (page->isOpen()) {
        page->root().setVisible(!page->waitsForData());
        page->showCallback();
    }
}

void CommonView::openPage(const std::string& tab) {
    const config::ContainerTab* row = findRow(tab);
    if (!row) return engine::logWarning("Can't find config from ViewConfig {}", tab);
    TabHost* host = TabHost::find(row->ctrl);
    if (!host || !host->hasView(tab)) return engine::logError("{} supplies no page for the tab {}", row->ctrl, tab);

    TabPage& page = host->getView(tab);
    // Kept before open, so that onPageLoaded can find the page however soon the load ends.
    _viewList[tab] = page;
    page.setLoadFinishCallBack(guard(&CommonView::onPageLoaded));
    page.setLayer(root());
    page.setNeedPlaySoundEffect(false);
    // The parameter is handed over once; a page built later for another tab gets an empty one.
    page.open(std::exchange(_param.param, {}));
}

void CommonView::onPageLoaded(BaseView& page) {
    const TabPage* shown = findPage(_shownTab);
    if (page.isOpen()) page.root().setVisible(&page == shown && !shown->waitsForData());
    const config::ContainerTab* row = findRow(_shownTab);
    if (TabHost* host = row ? TabHost::find(row->ctrl) : nullptr) host->updatePop(row->tab);
}

void CommonView::updatePop(const std::string& tab, bool show) {
    if (const auto item = _itemList.find(tab); item != _itemList.end()) item->second->setPop(show);
}

TabPage* CommonView::findPage(const std::string& tab) const {
    const auto kept = _viewList.find(tab);
    TabPage* page = kept == _viewList.end() ? nullptr : kept->second.get();
    // A handle may outlast its page's showing. Reporting a closed page as null makes selectedTag
    // build it again.
    return page && (page->isOpen() || page->isLoading()) ? page : nullptr;
}

const config::ContainerTab* CommonView::findRow(const std::string& tab) const {
    const auto row = std::ranges::find(_param.tabs, tab, &config::ContainerTab::tab);
    return row == _param.tabs.end() ? nullptr : &*row;
}

}  // namespace game
