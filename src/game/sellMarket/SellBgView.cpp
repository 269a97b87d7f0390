/*
 * Switches the market window between its three tabs. selectedTag() repaints the tab buttons and
 * addView() shows the page, which `_pages` builds through makePage() when it has none for that
 * tab. makePage() also sends the request that a new buy or listings page needs, and addView()
 * refreshes a kept sell or listings page.
 */
#include "game/sellMarket/SellBgView.h"

#include "game/sellMarket/BuyMarketView.h"
#include "game/sellMarket/SellListView.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sellMarket/SellMarketView.h"

namespace game {
namespace {

constexpr int kTabs[] = {SellMarketCtrl::kBuyTab, SellMarketCtrl::kSellTab, SellMarketCtrl::kListingsTab};

}  // namespace

void SellBgView::init() {
    _uiPath = "src/data/ui/sellMarket/SellMarketBgUI";
    addResource("res/newui/sellMarket.csprite");
    on("btnCloseOnClick", [this] { close(); });
    on("tab1OnClick", [this] { selectedTag(SellMarketCtrl::kBuyTab); });
    on("tab2OnClick", [this] { selectedTag(SellMarketCtrl::kSellTab); });
    on("tab3OnClick", [this] { selectedTag(SellMarketCtrl::kListingsTab); });
}

void SellBgView::openViewCallBack() {
    _pages.clear();
    selectedTag(getParam().tab, getParam().link);
}

void SellBgView::closeViewCallBack() {
    _pages.clear();
}

void SellBgView::selectedTag(int tab, const std::optional<MarketLink>& link) {
    // An unknown number falls back to the buy tab; otherwise no button would be lit and makePage()
    // would build a buy page under a foreign number.
    if (std::ranges::find(kTabs, tab) == std::end(kTabs)) tab = SellMarketCtrl::kBuyTab;
    for (const int each : kTabs) {
        engine::Node& button = node(fmt::format("tab_{}", each));
        // For the chosen tab the left side is true, which shows tab_s and hides tab_n; for the
        // others it is the reverse.
        for (const auto& [face, shownWhen] : {std::pair{"tab_n", false}, std::pair{"tab_s", true}}) {
            if (engine::Node* shape = button.findChild(face)) shape->setVisible((each == tab) == shownWhen);
        }
    }
    addView(tab, link);
}

BuyMarketView* SellBgView::getBuyMarketView() const {
    return _pages.page<BuyMarketView>(SellMarketCtrl::kBuyTab);
}

void SellBgView::addView(int tab, const std::optional<MarketLink>& link) {
    const bool kept = _pages.show(tab, [this, tab, &link]() -> UITemplate& { return makePage(tab, link); });
    // The data of a new listings page was already requested in makePage(); going on would ask
    // twice.
    if (!kept) return;
    if (tab == SellMarketCtrl::kSellTab) _pages.page<SellMarketView>(tab)->updateItemList();
    if (tab == SellMarketCtrl::kListingsTab) SellMarketCtrl::instance->sendGetSellInfo();
}

UITemplate& SellBgView::makePage(int tab, const std::optional<MarketLink>& link) {
    if (tab == SellMarketCtrl::kListingsTab) {
        SellMarketCtrl::instance->sendGetSellInfo();
        return addTemplate<SellListView>(root());
    }
    if (tab == SellMarketCtrl::kSellTab) return addTemplate<SellMarketView>(root());
    SellMarketCtrl& ctrl = *SellMarketCtrl::instance;
    // The page must open on the link's category, or the tree would mark a different one from the
    // listing's.
    const int category = link ? link->category : SellMarketModel::kFirstCategory;
    if (link) {
        ctrl.sendGetSingleMarketInfo(*link);
    } else {
        ctrl.sendGetMarketInfo(SellMarketModel::kFirstCategory);
    }
    return addTemplate<BuyMarketView>(root(), BuyMarketParam{category});
}

}  // namespace game
