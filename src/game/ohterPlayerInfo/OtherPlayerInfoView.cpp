/*
 * Keeps the tab strip and a handle to the page shown over it. A choice goes from selectedTag to
 * the controller's changeTab, which calls changeTab and showTab back here before it opens the
 * page. Whatever ends a page goes through closeTab.
 */
#include "game/ohterPlayerInfo/OtherPlayerInfoView.h"

#include <fmt/format.h>

#include "engine/ui/ListView.h"
#include "game/common/CommonItem.h"
#include "game/common/TitleFrame.h"
#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"

namespace game {
namespace {

constexpr int kRoleTab = 1;

// Tab 1 is the role and line n has tab n + 1, so tab 4 gives line_tab_3.
std::string tabKey(int tab) {
    return tab == kRoleTab ? "role_tab" : fmt::format("line_tab_{}", tab - 1);
}

}  // namespace

void OtherPlayerInfoView::init() {
    _uiPath = "src/data/ui/common/InterfaceUI";
    setNeedPlaySoundEffect(false);
    addResource("res/newui/exterior.csprite");
    addResource("res/newui/ditai/ditai_4.csprite");
    // The backdrop only keeps touches from the world.
    ignore("blockTouch");
}

void OtherPlayerInfoView::openViewCallBack() {
    auto& title = nested<TitleFrame>("titleFrameNode");
    title.hideProperty();
    title.setReturnHandler([this] { returnButtonOnClick(); });
    tintForReview("background_2_1");
    initTabs(getParam());
}

void OtherPlayerInfoView::closeViewCallBack() {
    closeTab();
    _tabs.clear();
}

// The old page goes first, since it shows the earlier answer; initTabs then opens one for the new
// strip.
void OtherPlayerInfoView::rebuild(const OtherPlayerTabs& tabs) {
    closeTab();
    initTabs(tabs);
}

void OtherPlayerInfoView::initTabs(const OtherPlayerTabs& tabs) {
    auto& list = get<engine::ListView>("tab_list");
    list.removeAllItems();
    _tabs.clear();
    std::vector<proto::U17301::Tab> entries = tabs.list.type_list;
    std::ranges::sort(entries, {}, &proto::U17301::Tab::id);
    for (const proto::U17301::Tab& entry : entries) {
        // Server ids lie one above the tabs: id 2 is the role and ids 3 to 9 are the lines. A
        // repeated id gets one tab.
        const int tab = entry.id - 1;
        // Only the role's and the seven lines' tabs have pages; a server's other entries are passed over.
        if (tab < kRoleTab || tab > kRoleTab + 7 || _tabs.contains(tab)) continue;
        auto& item = addTemplate<CommonItem>(list.getContainer());
        item.setTab(tabKey(tab), [this, tab] { selectedTag(tab); });
        _tabs[tab] = item;
    }
    list.forceDoLayout();
    if (_tabs.empty()) return;
    // The map is ordered by tab, so its first key is the lowest tab present.
    selectedTag(_tabs.contains(tabs.tab) ? tabs.tab : _tabs.begin()->first);
}

void OtherPlayerInfoView::selectedTag(int tab) {
    for (const auto& [key, item] : _tabs) item->setSelected(key == tab);
    OtherPlayerInfoCtrl::instance->changeTab(tab);
}

void OtherPlayerInfoView::changeTab(int tab) {
    closeTab();
    nested<TitleFrame>("titleFrameNode")
        .setTitle(kInterfaceSheet, tab == kRoleTab ? "title_text_role.png" : "title_text_exterior.png");
}

void OtherPlayerInfoView::showTab(BaseView& page) {
    if (_tab.get() != &page) closeTab();
    _tab = page;
    page.setLayer(root());
}

void OtherPlayerInfoView::closeTab() {
    // The handle is emptied before the page closes, so a further call finds nothing to close.
    if (BaseView* page = std::exchange(_tab, {}).get()) page->close();
}

void OtherPlayerInfoView::returnButtonOnClick() {
    closeTab();
    close();
}

}  // namespace game
