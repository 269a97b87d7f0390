/*
 * Runs the hall's tab column and swaps the pages beside it. Opening clears what belonged to the
 * last layout, takes out the tabs that may not stand and calls `show`, which chooses a tab through
 * `selecteTab` and then draws the red dots. `_pages` owns the pages and outlasts the layout, while
 * `_tab` only points at the one shown. Closing must therefore detach the pages before the base
 * class ends the layout.
 */
#include "game/welfare/WelfareView.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/ui/Widget.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareEvent.h"
#include "native/Bridge.h"
#include "sys/Globals.h"
#include "sys/LayerManager.h"
#include "util/layout/LayoutHelper.h"
#include "util/layout/Placement.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

/// The tabs that stand only for the allowed channels.
constexpr std::array kChannelTabs{WelfareTab::kFanHuan, WelfareTab::kAssess, WelfareTab::kFb, WelfareTab::kFbShare};
/// Over the window's frame and under its tab column and close button.
constexpr int kPageZ = 5;
constexpr std::string_view kTabList = "tabList";

// The layout must name its buttons this way: tab 4 is found as "Button_4".
std::string buttonName(int tab) {
    return "Button_" + std::to_string(tab);
}

}  // namespace

WelfareCtrl& WelfarePage::ctrl() {
    return *WelfareCtrl::instance;
}

WelfareModel& WelfarePage::model() {
    return ctrl().getModel();
}

void WelfareView::init() {
    _uiPath = "src/data/ui/welfare/WelfareHall";
    on("ButtonOnClick", &WelfareView::ButtonOnClick);
    on("closeButtonOnClick", &WelfareView::closeButtonOnClick);
    ignore("blockTouch");
}

void WelfareView::openViewCallBack() {
    // The new layout has all its buttons again, so the records of removed tabs start empty. This
    // has to precede the removals below, which fill them.
    _tab = nullptr;
    _tabNum = 0;
    _ignoreList.clear();
    _removedTabs.clear();
    listen(WelfareEvent::SHOW_RED_POINT, &WelfareView::showRedPoint);
    listen(WelfareEvent::HIDE_RED_POINT, &WelfareView::hideRedPoint);
    listen(WelfareEvent::HIDE_LEV_BUTTON, &WelfareView::hideLevButton);
    listen(WelfareEvent::WELFARE_ASSESS_UPDATE, &WelfareView::updateFbAssess);
    if (globals.IS_EXAMINE || !isAllowedChannel()) {
        for (const int tab : kChannelTabs) {
            removeTab(tab);
            // Removing the button is not enough: `show` reads this list to send a request for such
            // a tab to the level tab.
            _ignoreList.insert(tab);
        }
    }
    // Comes last, since `show` relies on the filled `_ignoreList`.
    show(getParam());
}

void WelfareView::close() {
    // The pages outlive the hall's layout, so that what the player typed and chose is there at the next showing.
    if (_tab) _tab->hideCallback();
    // Done while the root still stands, before the base `close`. Only the shown page got its
    // `hideCallback` above; the others had theirs when their tab was left.
    for (auto& [tab, page] : _pages) page->setParent(nullptr);
    ViewWith<int>::close();
}

void WelfareView::closeViewCallBack() {
    // The counterpart of `hideMainUI` in `show`.
    sys::LayerManager::instance->showMainUI();
    _tab = nullptr;
    _tabNum = 0;
}

bool WelfareView::isAllowedChannel() const {
    const std::string allowed = native::Bridge::instance->getGameConfig("WelfareChannels");
    for (const std::string_view channel : engine::split(allowed, ",")) {
        // Entries may have spaces around them: "3, 12" allows the channels 3 and 12.
        if (engine::parseNumber<int>(engine::trim(channel)) == globals.CID) return true;
    }
    return false;
}

void WelfareView::show(int tab) {
    sys::LayerManager::instance->hideMainUI();
    root().setVisible(true);
    // A number outside the column's order, such as 0 or 99, falls back to the level tab, as an
    // ignored one does.
    const bool stands = std::ranges::find(kTabOrder, tab) != kTabOrder.end();
    selecteTab(!stands || _ignoreList.contains(tab) ? WelfareTab::kLevel : tab);

    // The hall's layout is new at each opening, so each showing draws every dot that the model holds.
    WelfareModel& model = WelfareCtrl::instance->getModel();
    const WelfareData& data = model.getData();
    // False for a line not reported yet as well as for one without such a row.
    const auto hasState = [](const std::optional<WelfareRows>& rows, int state) {
        return rows && std::ranges::any_of(*rows, [state](const WelfareRow& row) { return row.state == state; });
    };
    setRedPoint(WelfareTab::kLevel, hasState(data.lev, WelfareRow::kClaimable));
    // The level tab goes when no row is claimable or locked: states 2, 2 remove it, 2, 1 keep it.
    // The test of `data.lev` is needed because an unreported line has neither state too. Only the
    // button goes; a level page chosen above stays in view.
    if (data.lev && !hasState(data.lev, WelfareRow::kClaimable) && !hasState(data.lev, WelfareRow::kLocked)) {
        hideLevButton();
    }
    setRedPoint(WelfareTab::kOnline, hasState(data.online, WelfareRow::kClaimable));
    setRedPoint(WelfareTab::kSign, model.updateSignRedPoint());
    setRedPoint(WelfareTab::kResourceFind, model.checkResourceRedPoint());
}

void WelfareView::selecteTab(int tab) {
    // A missing button does not stop the choice: the level page can be shown after its tab has
    // left the column.
    if (engine::Widget* button = tabButton(tab)) util::LayoutHelper::selectTab(*button);
    _tabNum = tab;
    if (_tab) {
        _tab->hideCallback();
        _tab->root().setVisible(false);
    }
    // Cleared before the lookup, so that a tab without a page leaves the hall with none shown
    // instead of pointing at the hidden one.
    _tab = nullptr;

    auto page = _pages.find(tab);
    if (page == _pages.end()) {
        engine::Owned<WelfarePage> made = WelfarePages::make(tab);
        if (!made) return;  // a tab whose page has not come
        page = _pages.emplace(tab, std::move(made)).first;
    }
    _tab = page->second.get();
    _tab->open();
    _tab->setParent(&root(), kPageZ);
    _tab->show(WelfareCtrl::instance->getModel().getData());
}

void WelfareView::ButtonOnClick(engine::Widget& button) {
    selecteTab(button.getTag());
}

void WelfareView::closeButtonOnClick() {
    if (engine::Widget* button = tabButton(_tabNum)) button->setEnabled(true);
    close();
}

void WelfareView::hideLevButton() {
    removeTab(WelfareTab::kLevel);
}

void WelfareView::removeTab(int tab) {
    engine::Widget* button = tabButton(tab);
    if (!button) return;
    // Recorded after the lookup above, as `tabButton` answers null for a recorded tab. A second
    // removal of the same tab thus returns early.
    _removedTabs.insert(tab);
    button->removeFromParent();
    // Closes the gap that the button leaves in the column.
    util::reflow(node(kTabList));
}

engine::Widget* WelfareView::tabButton(int tab) const {
    // A removed tab counts as gone whatever the search by name would find.
    if (_removedTabs.contains(tab)) return nullptr;
    return dynamic_cast<engine::Widget*>(getNodeByName(buttonName(tab)));
}

void WelfareView::setRedPoint(int tab, bool show) {
    // An event for a tab without a button is dropped here.
    if (engine::Widget* button = tabButton(tab)) util::Tools::addRedPoint(button, show);
}

void WelfareView::updateFbAssess() {
    for (const int tab : {WelfareTab::kAssess, WelfareTab::kFb}) {
        // Looks the page up without making it, so the event does not create pages. One already
        // made is updated even when another tab is shown.
        if (const auto page = _pages.find(tab); page != _pages.end()) page->second->updateBtnStatus();
    }
}

}  // namespace game
