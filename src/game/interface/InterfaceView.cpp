/*
 * Draws the character window's frame and passes tab choices on to the controller. Opening leads to
 * showView, which rebuilds the strip, settles on a tab that the strip has and selects it; the
 * controller then opens the page that fills the window. `_tabs` maps tab numbers to the strip's
 * items, and `_shownTab` holds the chosen number, 0 while none is chosen. Red dots arrive as
 * events by line number, which is one less than the tab number.
 */
#include "game/interface/InterfaceView.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "game/ViewEvent.h"
#include "game/common/CommonItem.h"
#include "game/common/TitleFrame.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/interface/FeaturedLine.h"
#include "game/interface/InterfaceCtrl.h"
#include "sys/Globals.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
constexpr std::string_view kFeaturedTag = "activity_tag.png";

std::string tabKey(int tab) {
    return tab == InterfaceCtrl::kRoleTab ? "role_tab" : fmt::format("line_tab_{}", tab - 1);
}

}  // namespace

void InterfaceView::init() {
    _uiPath = "src/data/ui/common/InterfaceUI";
    addResource("res/newui/exterior.csprite");
    addResource("res/newui/ditai/ditai_4.csprite");
    // The backdrop only keeps touches from the world.
    ignore("blockTouch");
}

void InterfaceView::openViewCallBack() {
    listen(ExteriorEvent::EXTERIOR_RED_POINT, &InterfaceView::updatePop);
    listen(View::CLOSE_VIEW, [] { InterfaceCtrl::instance->hideView(); });
    nested<TitleFrame>("titleFrameNode").setReturnHandler([this] { onReturn(); });
    showReviewBackground("background_2_1");
    _shownTab = 0;
    showView(getParam());
}

void InterfaceView::closeViewCallBack() {
    InterfaceCtrl::instance->closeTab();
    _tabs.clear();
    _shownTab = 0;
    sys::fire(View::IS_SHOW_VIEW, false);
}

void InterfaceView::showView(int tab) {
    initTabs();
    // The map is ordered by tab number, so the fallback is the lowest open line.
    if (!_tabs.contains(tab)) {
        const auto firstLine =
            std::ranges::find_if(_tabs, [](const auto& item) { return item.first != InterfaceCtrl::kRoleTab; });
        tab = firstLine == _tabs.end() ? 0 : firstLine->first;
    }
    if (tab != 0) selectTab(tab);
    sys::fire(View::IS_SHOW_VIEW, true);
}

void InterfaceView::initTabs() {
    auto& list = get<engine::ListView>("tab_list");
    list.removeAllItems();
    _tabs.clear();
    const std::optional<int> featured = FeaturedLineRegistration::featured();
    for (const CharacterTab& entry : InterfaceCtrl::characterTabs(featured)) {
        auto& item = addTemplate<CommonItem>(list.getContainer());
        // The click handler outlives the temporary list that this loop walks, so it keeps the
        // number and not the entry.
        const int tab = entry.tab;
        item.setTab(tabKey(tab), [this, tab] { selectTab(tab); });
        item.setPop(tab != InterfaceCtrl::kRoleTab && InterfaceCtrl::instance->hasLinePop(tab - 1));
        item.setSelected(tab == _shownTab);
        if (entry.featured) {
            engine::Node& mark = item.root().addChild(engine::make<engine::Sprite>(kCommonSheet, kFeaturedTag), 1);
            mark.setAnchorPoint({0, 1});
            mark.setPosition(0, item.root().getContentSize().height);
        }
        _tabs[tab] = item;
    }
    list.forceDoLayout();
}

void InterfaceView::selectTab(int tab) {
    for (const auto& [key, item] : _tabs) item->setSelected(key == tab);
    InterfaceCtrl::instance->closeTab();
    _shownTab = tab;
    const bool isRole = tab == InterfaceCtrl::kRoleTab;
    nested<TitleFrame>("titleFrameNode")
        .setTitle(kInterfaceSheet, isRole ? "title_text_role.png" : "title_text_exterior.png");
    InterfaceCtrl::instance->changeTab(tab);
}

// Without a page the press is ignored. The role page has nothing to confirm and hides the window
// at once.
void InterfaceView::onReturn() {
    if (!InterfaceCtrl::instance->hasTab()) return;
    if (_shownTab == InterfaceCtrl::kRoleTab) return InterfaceCtrl::instance->hideView();
    ExteriorCtrl::instance->showExitPanel();
}

void InterfaceView::updatePop(int line, bool show) {
    // A line without a tab in the strip is skipped here; initTabs reads its dot from the
    // controller when the strip is next built.
    if (const auto item = _tabs.find(line + 1); item != _tabs.end()) item->second->setPop(show);
}

}  // namespace game
