/*
 * Draws the list of find-backs that the model holds, in rows that take their entry through reset.
 * The list is drawn when the tab is shown and when its update event comes while the tab is
 * visible. The find buttons send no request themselves: the tab's ask the controller for the view
 * of all groups, a row's for the view of its own entry.
 */
#include "game/welfare/ResourceFindPanel.h"

#include <fmt/format.h>

#include "data/cfg/FindData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/common/RewardCells.h"
#include "game/tips/TipCtrl.h"
#include "game/welfare/ResourceFindRules.h"
#include "game/welfare/ResourceFindTexts.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareEvent.h"

namespace game {
namespace {

const WelfarePageRegistration<ResourceFindPanel> kResourceFindPanelPage(WelfareTab::kResourceFind);

/// The rows that can be in view at once; one more is made.
constexpr int kRowsInView = 5;
// Matches the cells of the row's layout, item_1 to item_5.
constexpr int kRowCells = 5;

}  // namespace

// The tab -------------------------------------------------------------------------------------------------------------

void ResourceFindPanel::init() {
    _uiPath = "src/data/ui/welfare/ResourceFindPanel";
    on("showRule", &ResourceFindPanel::showRule);
    on("moneyFind", &ResourceFindPanel::moneyFind);
    on("freeFind", &ResourceFindPanel::freeFind);
}

void ResourceFindPanel::openViewCallBack() {
    // Hidden until show; onListChanged reads this same flag to tell whether the tab is the chosen
    // one.
    root().setVisible(false);
    _rows = util::Tools::listViewOptimize<ResourceFindItem>(get<engine::ListView>("findList"), kRowsInView);
    listen(WelfareEvent::UPDATA_RESOURCE_FIND_DATA, &ResourceFindPanel::onListChanged);
}

void ResourceFindPanel::show(const WelfareData&) {
    root().setVisible(true);
    setData();
}

void ResourceFindPanel::onListChanged() {
    // A list that comes while another tab shows is drawn when this one is chosen again.
    if (root().isVisible()) setData();
}

// A missing list and a list without entries look the same: buttons off, the empty image on and no
// rows.
void ResourceFindPanel::setData() {
    const std::optional<proto::U21101>& list = model().getResourceFindData();
    const bool empty = !list || list->list.empty();
    button("moneyBtn").setEnabled(!empty);
    button("freeBtn").setEnabled(!empty);
    setVisible("emptyImg", empty);
    _rows->initItems(list ? list->list : std::vector<proto::U21101::Entry>{});
}

void ResourceFindPanel::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[ResourceFindTexts::kRule]);
}

void ResourceFindPanel::moneyFind() {
    ctrl().showMoneyFindView(true);
}

void ResourceFindPanel::freeFind() {
    ctrl().showFreeFindView(true);
}

// A row ---------------------------------------------------------------------------------------------------------------

void ResourceFindItem::init() {
    _uiPath = "src/data/ui/welfare/ResourceFindItem";
    on("moneyFind", &ResourceFindItem::moneyFind);
    on("freeFind", &ResourceFindItem::freeFind);
}

void ResourceFindItem::openViewCallBack() {
    // A drag that starts on a cell scrolls the list.
    for (int cell = 1; cell <= kRowCells; ++cell)
        nested<GameItem>(fmt::format("item_{}", cell)).setSwallowTouches(false);
    reset(getParam());
}

// The group is compared with INT32_MAX before the cast, since 2147483648 would turn into a
// negative id; such a group gets no lookup and an empty title.
void ResourceFindItem::reset(proto::U21101::Entry entry) {
    // The row's buttons pass on _param, so a reused row must take the new entry here, or it would
    // open the view of the group it showed before.
    _param = std::move(entry);
    // A group that the table lacks has an empty title, and works as any other.
    const config::FindGroupRow* group =
        _param.group <= INT32_MAX ? config::FindData.DATA2.find(static_cast<int>(_param.group)) : nullptr;
    setText("titleText", group ? group->name : "");
    showItemCells(*this, ResourceFind::itemsOf(_param.item_gold), {.keepPlaces = true, .fullSizeCounts = true});
}

void ResourceFindItem::moneyFind() {
    WelfareCtrl::instance->showMoneyFindView(false, _param);
}

void ResourceFindItem::freeFind() {
    WelfareCtrl::instance->showFreeFindView(false, _param);
}

}  // namespace game
