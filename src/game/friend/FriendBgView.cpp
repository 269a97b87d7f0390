/*
 * Hosts the friend pages: a tab's tag leads to selectedTag, which marks the tab and has _pages
 * show its page, built by the given factory. Relation events keep the dot on the last tab current.
 */
#include "game/friend/FriendBgView.h"

#include "game/friend/AddFriendView.h"
#include "game/friend/FriendCtrl.h"
#include "game/friend/FriendEvent.h"
#include "game/friend/RelationListView.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

std::string tabName(int tab) {
    return fmt::format("tab_{}", tab);
}

}  // namespace

void FriendBgView::init() {
    _uiPath = "src/data/ui/friend/FriendBgUI";
    addResource("res/newui/friend.csprite");
    on("btnCloseOnClick", [this] { close(); });
    on("blockTouch", [] {});
    on("tabClick", [this](engine::Widget& tab) { selectedTag(tab.getTag()); });
}

void FriendBgView::openViewCallBack() {
    _pages.clear();
    listen(FriendEvent::ADD_RELATION_RETURN, &FriendBgView::checkPop);
    listen(FriendEvent::REMOVE_RELATION_RETURN, &FriendBgView::checkPop);
    checkPop();
    tintForReview("Image_BG");
    // Clamped because selectedTag ignores numbers out of range, which would leave the window
    // without a page: 0 opens tab 1, and 9 opens tab 4.
    selectedTag(std::clamp(_param, 1, kTabs));
}

void FriendBgView::closeViewCallBack() {
    _pages.clear();
    FriendCtrl::instance->updatePop();
}

void FriendBgView::selectedTag(int tab) {
    if (tab < 1 || tab > kTabs || tab == _pages.shown()) return;
    selectTab(tabName(tab));
    _pages.show(tab, [this, tab]() -> UITemplate& {
        engine::Node& holder = node("pages");
        if (tab == kSearchTab) return addTemplate<AddFriendView>(holder, kSearchTab);
        // The tab number is cast straight to Relation, so tabs 1 to 3 must keep the enum's values.
        return addTemplate<RelationListView>(holder, static_cast<Relation>(tab));
    });
}

void FriendBgView::checkPop() {
    util::Tools::addRedPoint(node(tabName(kSearchTab)),
                             !FriendCtrl::instance->getRelationList(Relation::Apply).empty());
}

}  // namespace game
