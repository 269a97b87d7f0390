/*
 * Shows a find-treasure event from a copy of its description taken at the opening, and sends the
 * player's draws to the controller. The prizes are laid out once per opening, the history is
 * redrawn when its event arrives, and the prices are redrawn when the bag changes. Both draw
 * buttons share showPrice, which picks between paying with key items and paying the ordinary cost.
 * Closing drops the list and the copy.
 */
#include "game/operateActivity/treasure/FindTreasureView.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagChange.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/treasure/FindTreasureTexts.h"
#include "game/operateActivity/treasure/OperateTreasureCtrl.h"
#include "game/settlement/SettlementTexts.h"
#include "game/shop/ShopCtrl.h"
#include "game/tips/TipCtrl.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

const OperatePageRegistration<FindTreasureView> kFindTreasureViewPage(OperateActivityType::ACT_TREASURE);

/// The rows that the history list can show at once.
constexpr int kHistoryRows = 7;
/// The shop of the draws' points.
constexpr int kTreasureShop = 9;

std::string priceText(const proto::ActItem* price) {
    if (!price) return {};
    const config::ItemRow* item = config::ItemData.DATA1.find(static_cast<int>(price->base_id));
    // An item missing from the table leaves the name blank, while the quantity still shows.
    return config::lang.format(SettlementTexts::kEventDrawCost, item ? item->name : std::string(), price->quantity);
}

}  // namespace

void FindTreasureView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateTreasure";
    on("showRule", &FindTreasureView::showRule);
    on("oneBtnClick", &FindTreasureView::oneBtnClick);
    on("tenBtnClick", &FindTreasureView::tenBtnClick);
    on("showShop", &FindTreasureView::showShop);
}

void FindTreasureView::openViewCallBack() {
    // The list is made before the listener and setHisData, which fill it; setHisData returns early
    // when there is none, as after closing.
    _hisList = util::Tools::listViewOptimize<OperateTreasureHisItem>(get<engine::ListView>("hisList"), kHistoryRows);
    _hisList->setEmptyHint();
    listen(OperateActivityEvent::SYNC_TREASURE_HIS, [this](uint32_t) { setHisData(); });
    listenToBag(*this, &FindTreasureView::setNumData);
    const proto::U30853* cfg = model().getTreasureCfg(actId());
    // The copy has to be in place before setData and setNumData, which both read it, and a later
    // change in the model does not alter it.
    _cfg = cfg ? std::optional(*cfg) : std::nullopt;
    setData();
    setHisData();
    setNumData();
    // The history already held shows at once, and the answer to this request redraws it through
    // the event above.
    OperateTreasureCtrl::instance->getTreasureHis(actId());
}

void FindTreasureView::closeViewCallBack() {
    _hisList = {};
    _cfg.reset();
}

void FindTreasureView::setData() {
    // All cells are cleared first, so a cell whose number no lib carries stays empty.
    for (int cell = 1; cell <= kPrizeCells; ++cell) nested<GameItem>(fmt::format("small_item_{}", cell)).clearData();
    if (_cfg) {
        for (const proto::U30853::Lib& lib : _cfg->libs) {
            // Cells count from 1 to 16, so a lib id of 0 or 17 is skipped, as is a lib without
            // prizes. Of several prizes in a lib, the first is shown.
            if (lib.lib_id < 1 || lib.lib_id > kPrizeCells || lib.gain.empty()) continue;
            const proto::ActItem& prize = lib.gain.front();
            nested<GameItem>(fmt::format("small_item_{}", lib.lib_id))
                .setData(ItemInfo(prize.base_id, prize.quantity, prize.bind));
        }
    }
    showAd();
    setActTime();
}

void FindTreasureView::setHisData() {
    if (!_hisList) return;
    const proto::U30817* history = model().getTreasureHis(actId());
    if (!history) return;
    _hisList->initItems(history->list);
}

void FindTreasureView::setNumData() {
    showPrice(true);
    showPrice(false);
}

void FindTreasureView::showPrice(bool once) {
    engine::Button& draw = button(once ? "btnExtract_1" : "btnExtract_2");
    engine::Text& label = text(once ? "costText_1" : "costText_2");
    // Without a description there is no price to compare, so the dot and the text are both
    // cleared.
    if (!_cfg) {
        util::Tools::addRedPoint(draw, false);
        return label.setString("");
    }
    const proto::ActItem* key = firstOf(once ? _cfg->one_item : _cfg->ten_item);
    // Keys must cover the whole draw. If a ten draw takes 10 keys, holding 9 shows the ordinary
    // cost without a dot, and holding 10 shows the key price with one.
    const bool byKey = key && heldOf(*key) >= key->quantity;
    util::Tools::addRedPoint(draw, byKey);
    label.setString(priceText(byKey ? key : firstOf(once ? _cfg->one_loss : _cfg->ten_loss)));
}

void FindTreasureView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[FindTreasureTexts::kRules]);
}

void FindTreasureView::oneBtnClick() {
    OperateTreasureCtrl::instance->requestTreasure(actId(), proto::P30818::kOnce);
}

void FindTreasureView::tenBtnClick() {
    OperateTreasureCtrl::instance->requestTreasure(actId(), proto::P30818::kTen);
}

void FindTreasureView::showShop() {
    ShopCtrl::instance->openView(kTreasureShop);
}

}  // namespace game
