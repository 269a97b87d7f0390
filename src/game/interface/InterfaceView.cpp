#include "game/interface/InterfaceView.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/ui/ListView.h"
#include "game/ViewEvent.h"
#include "game/common/CommonItem.h"
#include "game/common/TitleFrame.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/interface/InterfaceCtrl.h"

namespace game {
namespace {

constexpr int kLastTab = 8;  ///< Line 7's.

std::string tabKey(int tab) {
    return tab == InterfaceCtrl::kRoleTab ? "role_tab" : fmt::format("line_tab_{}", tab - 1);
}

}  // namespace

void InterfaceView::init() {
    _uiPath = "src/data/ui/interface/CharacterUI";
    // The backdrop only keeps touches from the world.
    ignore("blockTouch");
}

void InterfaceView::openViewCallBack() {
    listen(ExteriorEvent::EXTERIOR_RED_POINT, &InterfaceView::updatePop);
    listen(View::CLOSE_VIEW, [] { InterfaceCtrl::instance->hideView(); });
    sys::fire(View::IS_SHOW_VIEW, true);
    nested<TitleFrame>("titleFrameNode").setReturnHandler([this] { onReturn(); });
    _shownTab = 0;
    initTabs();
    selectTab(InterfaceCtrl::isTabOpen(getParam()) ? getParam() : InterfaceCtrl::kRoleTab);
}

void InterfaceView::closeViewCallBack() {
    InterfaceCtrl::instance->closeTab();
    _tabs.clear();
    _shownTab = 0;
    sys::fire(View::IS_SHOW_VIEW, false);
}

void InterfaceView::initTabs() {
    auto& list = get<engine::ListView>("tab_list");
    list.removeAllItems();
    _tabs.clear();
    for (int tab = InterfaceCtrl::kRoleTab; tab <= kLastTab; ++tab) {
        if (!InterfaceCtrl::isTabOpen(tab)) continue;
        auto& item = addTemplate<CommonItem>(list.getContainer());
        item.setTab(tabKey(tab), [this, tab] { selectTab(tab); });
        item.setPop(tab != InterfaceCtrl::kRoleTab && InterfaceCtrl::instance->hasLinePop(tab - 1));
        _tabs[tab] = item;
    }
    list.forceDoLayout();
}

void InterfaceView::selectTab(int tab) {
    if (tab == _shownTab) return;
    for (const auto& [key, item] : _tabs) item->setSelected(key == tab);
    InterfaceCtrl::instance->closeTab();
    _shownTab = tab;
    const bool isRole = tab == InterfaceCtrl::kRoleTab;
    nested<TitleFrame>("titleFrameNode")
        .setTitle(kInterfaceSheet, isRole ? "title_text_role.png" : "title_text_exterior.png");
    if (isRole) return notBuilt("RolePanelView");
    ExteriorCtrl::instance->openView(tab - 1);
}

void InterfaceView::onReturn() {
    if (_shownTab == InterfaceCtrl::kRoleTab) return InterfaceCtrl::instance->hideView();
    ExteriorCtrl::instance->showExitPanel();
}

void InterfaceView::updatePop(int line, bool show) {
    if (const auto item = _tabs.find(line + 1); item != _tabs.end()) item->second->setPop(show);
}

}  // namespace game
