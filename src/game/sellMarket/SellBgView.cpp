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
    _selectedIndex = -1;
    _buyView = {};
    _sellView = {};
    selectedTag(getParam().tab, getParam().link);
}

void SellBgView::closeViewCallBack() {
    _buyView = {};
    _sellView = {};
    _listView = {};
    _selectedIndex = -1;
}

void SellBgView::selectedTag(int tab, const std::optional<MarketLink>& link) {
    if (std::ranges::find(kTabs, tab) == std::end(kTabs)) tab = SellMarketCtrl::kBuyTab;
    for (const int each : kTabs) {
        engine::Node& button = node(fmt::format("tab_{}", each));
        for (const auto& [face, shownWhen] : {std::pair{"tab_n", false}, std::pair{"tab_s", true}}) {
            if (engine::Node* shape = button.findChild(face)) shape->setVisible((each == tab) == shownWhen);
        }
    }
    addView(tab, link);
}

engine::Node* SellBgView::tabRoot(int tab) const {
    if (tab == SellMarketCtrl::kBuyTab && _buyView) return &_buyView->root();
    if (tab == SellMarketCtrl::kSellTab && _sellView) return &_sellView->root();
    if (tab == SellMarketCtrl::kListingsTab && _listView) return &_listView->root();
    return nullptr;
}

void SellBgView::addView(int tab, const std::optional<MarketLink>& link) {
    if (engine::Node* shownRoot = tabRoot(_selectedIndex)) shownRoot->setVisible(false);
    _selectedIndex = tab;
    if (engine::Node* built = tabRoot(tab)) {
        built->setVisible(true);
        if (tab == SellMarketCtrl::kSellTab) _sellView->updateItemList();
        if (tab == SellMarketCtrl::kListingsTab) SellMarketCtrl::instance->sendGetSellInfo();
        return;
    }
    if (tab == SellMarketCtrl::kListingsTab) {
        SellMarketCtrl::instance->sendGetSellInfo();
        _listView = engine::Handle<SellListView>(&addTemplate<SellListView>(root()));
        return;
    }
    if (tab == SellMarketCtrl::kSellTab) {
        _sellView = engine::Handle<SellMarketView>(&addTemplate<SellMarketView>(root()));
        return;
    }
    SellMarketCtrl& ctrl = *SellMarketCtrl::instance;
    const int category = link ? link->category : SellMarketModel::kFirstCategory;
    if (link) {
        ctrl.sendGetSingleMarketInfo(*link);
    } else {
        ctrl.sendGetMarketInfo(SellMarketModel::kFirstCategory);
    }
    _buyView = engine::Handle<BuyMarketView>(&addTemplate<BuyMarketView>(root(), BuyMarketParam{category}));
}

}  // namespace game
