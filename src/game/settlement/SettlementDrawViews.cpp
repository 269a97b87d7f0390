#include "game/settlement/SettlementDrawViews.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_308.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/GameItem.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/settlement/SettlementTexts.h"
#include "game/xunBao/XunBaoCtrl.h"
#include "util/ColorTools.h"
#include "util/tools/NumberText.h"

namespace game {
namespace {

const SettlementViewRegistration<SettlementXunBaoView> kXunBao(SettlementType::xunBao);
const SettlementViewRegistration<SettlementOperateActivityXunBaoView> kEventDraw(SettlementType::operateActXunBao);
const SettlementViewRegistration<SettlementOperateActivityTurnTableView> kTurnTable(SettlementType::turnTable);

constexpr int kTen = 10;

std::string itemName(int baseId) {
    const config::ItemRow* row = config::ItemData.DATA1.find(baseId);
    return row ? row->name : std::string();
}

/// "消耗：name×count", or nothing without a price.
std::string costLine(int text, const proto::ActItem* price) {
    return price ? config::lang.format(text, itemName(static_cast<int>(price->base_id)), price->quantity) : "";
}

const proto::U30819& drawResult(const SettlementRecord& record) {
    static const proto::U30819 kNone;
    const auto* result = std::any_cast<proto::U30819>(&record.others);
    return result ? *result : kNone;
}

}  // namespace

// The common build ----------------------------------------------------------------------------------------------------

void SettlementDrawView::init() {
    _uiPath = "src/data/ui/settlement/SettlementXunBaoView";
    on("onEnterClick", [this] { close(); });
    on("onBuyClick", [this] { onDrawAgain(); });
}

void SettlementDrawView::openViewCallBack() {
    showPrizes();
    const std::optional<int64_t> shown = points();
    for (const char* label : {"lblJiFen_1", "lblJiFen_10"}) setVisible(label, shown.has_value());
    if (shown)
        setText(isSingle() ? "lblJiFen_1" : "lblJiFen_10", config::lang.format(SettlementTexts::kDrawPoints, *shown));
    const DrawAgain again = drawAgain();
    setText("lblXiaoHao", again.cost);
    engine::Button& buy = button("btnBuy");
    buy.setTitleText(again.title);
    buy.setEnabled(again.enabled);
}

void SettlementDrawView::showPrizes() {
    const config::Gains& prizes = getParam().list;
    const bool single = isSingle();
    setVisible("Panel_1", single);
    setVisible("Panel_10", !single);
    if (single) {
        nested<GameItem>("panel_item").setData(prizes.front());
        // The one prize is named under its cell, in its quality's colour.
        const config::ItemRow* row = config::ItemData.DATA1.find(prizes.front().base_id);
        engine::Text& name = text("lblName_1");
        name.setString(row ? row->name : std::string());
        if (row) name.setTextColor(util::ColorTools::getC4bColor(util::ColorTools::GetColorByQuantity(row->color)));
        return;
    }
    for (int cell = 1; cell <= kTenCells; ++cell) {
        const std::string name = fmt::format("FileNode_{}", cell);
        const bool filled = cell <= std::ssize(prizes);
        setVisible(name, filled);
        auto& item = nested<GameItem>(name);
        if (filled) {
            item.setData(prizes[cell - 1]);
        } else {
            item.clearData();
        }
    }
}

// The treasure hunt ---------------------------------------------------------------------------------------------------

std::optional<int64_t> SettlementXunBaoView::points() const {
    return XunBaoCtrl::instance->getModel().getJiFen();
}

DrawAgain SettlementXunBaoView::drawAgain() const {
    const bool single = isSingle();
    DrawAgain again{.title = config::lang.format(SettlementTexts::kDrawAgain, single ? 1 : kTen)};
    const std::optional<int> group = XunBaoCtrl::instance->getCurTag();
    const config::Losses* price = group ? XunBaoModel::drawPrice(*group, single) : nullptr;
    again.enabled = price != nullptr;
    again.cost = XunBaoModel::priceText(price);
    return again;
}

void SettlementXunBaoView::onDrawAgain() {
    if (const std::optional<int> group = XunBaoCtrl::instance->getCurTag()) {
        XunBaoCtrl::instance->send31102(
            {.group = *group, .type = isSingle() ? proto::P31102::kOnce : proto::P31102::kTen});
    }
    close();
}

// A draw event --------------------------------------------------------------------------------------------------------

std::optional<int64_t> SettlementOperateActivityXunBaoView::points() const {
    return drawResult(getParam()).jifen;
}

DrawAgain SettlementOperateActivityXunBaoView::drawAgain() const {
    const bool single = isSingle();
    DrawAgain again{.title = config::lang.format(SettlementTexts::kEventDrawAgain,
                                                 util::Tools::ConvertNumberToText(single ? 1 : kTen))};
    const proto::U30853* config = OperateActivityCtrl::instance->model().getTreasureCfg(drawResult(getParam()).act_id);
    if (!config) return again;
    const proto::ActItem* key = firstOf(single ? config->one_item : config->ten_item);
    const proto::ActItem* gold = firstOf(single ? config->one_loss : config->ten_loss);
    again.cost = costLine(SettlementTexts::kEventDrawCost, key && heldOf(*key) >= key->quantity ? key : gold);
    return again;
}

void SettlementOperateActivityXunBaoView::onDrawAgain() {
    const uint32_t actId = drawResult(getParam()).act_id;
    const int kind = isSingle() ? proto::P30818::kOnce : proto::P30818::kTen;
    close();
    OperateActivityCtrl::instance->requestTreasure(actId, kind);
}

// The turntable -------------------------------------------------------------------------------------------------------

DrawAgain SettlementOperateActivityTurnTableView::drawAgain() const {
    DrawAgain again{.title = config::lang[SettlementTexts::kTurnAgain]};
    const proto::U30861& config = OperateActivityCtrl::instance->model().getTurnTableCfgData();
    const proto::ActItem* key = firstOf(config.ten_item);
    const proto::ActItem* gold = firstOf(config.ten_loss);
    const bool keyHeld = key && heldOf(*key, true) >= key->quantity;
    again.cost = costLine(SettlementTexts::kDrawCost, keyHeld ? key : gold);
    again.enabled = keyHeld || (gold && MainRoleVo::instance->assets_gold >= gold->quantity);
    return again;
}

void SettlementOperateActivityTurnTableView::onDrawAgain() {
    const uint32_t actId = drawResult(getParam()).act_id;
    close();
    OperateActivityCtrl::instance->requestTreasure(actId, proto::P30818::kTen, true);
}

}  // namespace game
