/*
 * Switches between the two pages of the window, making each at the first choice of its tab and
 * keeping it for later choices. The map and the shown pointer refer to pages that the layout owns,
 * so both are emptied whenever the window opens or closes.
 */
#include "game/hongbao/HongBaoMainView.h"

#include "engine/ui/Widget.h"
#include "game/hongbao/HongBaoBagView.h"
#include "game/hongbao/HongBaoHisListView.h"

namespace game {
namespace {

// Returns the base class, so that both branches of the conditional in selecteTab have one type.
template <class Page>
HongBaoPage& makePage(engine::Node& holder) {
    return addTemplate<Page>(holder);
}

}  // namespace

void HongBaoMainView::init() {
    _uiPath = "src/data/ui/hongbao/HongBaoMainUI";
    on("ButtonOnClick", &HongBaoMainView::ButtonOnClick);
    on("closeButtonOnClick", &HongBaoMainView::closeButtonOnClick);
    ignore("blockTouch");
}

void HongBaoMainView::openViewCallBack() {
    _pages.clear();
    _shown = nullptr;
    selecteTab(kBag);
}

void HongBaoMainView::closeViewCallBack() {
    // The pages close with the layout; the next opening makes them anew.
    _pages.clear();
    _shown = nullptr;
    _tab = 0;
}

void HongBaoMainView::selecteTab(int tab) {
    if (tab != kBag && tab != kHistory) return;
    selectTab("Button_" + std::to_string(tab));
    _tab = tab;
    // Choosing the current tab again also passes here: its page is hidden, found in the map and
    // shown again, which redraws it.
    if (_shown) {
        _shown->onHidden();
        _shown->root().setVisible(false);
    }
    const auto kept = _pages.find(tab);
    if (kept == _pages.end()) {
        engine::Node& holder = node("pageNode");
        // A new page gets no onShown call, since its own opening already listens and sends its
        // request.
        _shown = &(tab == kBag ? makePage<HongBaoBagView>(holder) : makePage<HongBaoHisListView>(holder));
        _pages.emplace(tab, _shown);
    } else {
        _shown = kept->second;
        _shown->root().setVisible(true);
        _shown->onShown();
    }
}

// The layout gives each tab button its tab number as tag; other tags are ignored by selecteTab.
void HongBaoMainView::ButtonOnClick(engine::Widget& button) {
    selecteTab(button.getTag());
}

void HongBaoMainView::closeButtonOnClick() {
    close();
}

}  // namespace game
