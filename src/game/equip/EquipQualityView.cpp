/*
 * Draws the selected piece beside the item it would become and asks the server for the step.
 * showSelected looks up the piece, its quality row and the resulting item, fills both sides, and
 * ends in flushConsume, which shows the cost and ties the upgrade button to it. The click sends
 * only the slot's position, and the reply is handed on to stepMade.
 */
#include "game/equip/EquipQualityView.h"

#include "data/cfg/EqmSmelterData.h"
#include "data/cfg/ItemData.h"
#include "data/proto/proto_161.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/common/GameItem.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipSuitTips.h"
#include "game/equip/RaisePanels.h"
#include "util/ColorTools.h"

namespace game {
namespace {

const ForgeTabRegistration<EquipQualityView> kEquipQualityViewTab("EquipQuality");
constexpr int kEquipQualityViewOwnJumpKind = 1;
constexpr int kEquipQualityViewOwnJumpId = 2;
/// The badges are drawn up to this tier.
constexpr int kHighestBadge = 99;
constexpr float kEquipQualityViewCentrePlace = 674;
constexpr float kEquipQualityViewEntryGap = 6;

}  // namespace

void EquipQualityItem::init() {
    _uiPath = "src/data/ui/equip/EquipQualityItem";
}

void EquipQualityItem::onFlush() {
    // The local variable hides the method of the same name, hence `this->`. With nothing worn, the
    // item, the name and the badge are all emptied, so nothing of an earlier piece stays.
    const EquipRecord* piece = this->piece();
    nested<GameItem>("itemEquip").setData(piece ? std::optional<ItemInfo>(*piece) : std::nullopt);
    setText("textEquipName", piece ? piece->name() : "");
    const int tier = piece ? piece->equip_lev : 0;
    engine::ImageView& badge = image("imgCurNum1");
    badge.setVisible(tier > 0);
    if (tier > 0) badge.loadCSprite(kEquipSheet, fmt::format("upgrade_{}.png", tier));
}

void EquipQualityView::init() {
    _uiPath = "src/data/ui/equip/EquipQualityUI";
    addResource(std::string(kEquipSheet));
    on("onClickUpgrade", &EquipQualityView::onClickUpgrade);
    on("onClickSuit", &EquipQualityView::onClickSuit);
    // The button stays hidden, as the shop it opens has no other way in.
    on("onClickExchange", [] { EquipCtrl::instance->showExchangeView(config::ITEMTYPE_DRAWING); });
}

void EquipQualityView::openViewCallBack() {
    setVisible("btnExchange", false);
    openRaisePage(kEquipQualityViewEntryGap, {kEquipQualityViewOwnJumpKind, kEquipQualityViewOwnJumpId});
}

// The content of the reply is not read; its arrival is enough to play out the step.
void EquipQualityView::qualityResult(const proto::U16103&) {
    stepMade("effect2");
}

void EquipQualityView::setZhuanRes(std::string_view prefix, int tier) {
    engine::ImageView& badge = image(fmt::format("{}Num1", prefix));
    badge.setVisible(tier > 0);
    if (tier > 0) badge.loadCSprite(kEquipSheet, fmt::format("upgrade_{}.png", tier));
}

void EquipQualityView::showSelected() {
    const EquipRecord* piece = selectedPiece();
    auto& current = nested<GameItem>("curEquip");
    auto& next = nested<GameItem>("nextEquip");
    if (!piece) {
        // Nothing worn there (any more): the details stay empty.
        current.clearData();
        next.clearData();
        setText("textCurName", "");
        for (const char* name : {"layoutRight", "imgArrow", "Image_1", "btnUpgrade", "maxFlag"})
            setVisible(name, false);
        return flushConsume();
    }
    current.setData(*piece);
    setText("textCurName", piece->name());
    setVisible("Image_1", piece->equip_lev > 0);
    setZhuanRes("imgCur", piece->equip_lev);

    // The attribute that a piece's row gives.
    const raise_panels::RaisedAttr now = raise_panels::firstAttrOf(piece->row().attr);
    setText("textCurAttrName", raise_panels::spacedNameOf(now));
    // Without an attribute the value is left blank, as a bare 0 would stand there with no name.
    setText("textCurAttrValue", now.key.empty() ? "" : std::to_string(now.value));

    // The row is keyed by the item worn now and names the item that replaces it. Without a row, or
    // if that item is not in the item table, `after` is null and the piece is treated as being at
    // the top.
    const config::EqmSmelterTables::Quality* raise = EquipModel::getQualityCfg(piece->base_id);
    const config::ItemRow* after = raise ? config::ItemData.DATA1.find(raise->eqm_id) : nullptr;
    raise_panels::showNextStep(*this, after != nullptr, kEquipQualityViewCentrePlace);
    if (after) {
        // Only the base id is exchanged in this copy, so whatever else the preview shows is still
        // taken from the worn piece.
        ItemInfo preview = *piece;
        preview.base_id = after->base_id;
        next.setData(preview);
        setText("textNextName", after->name);
        const int nextTier = piece->equip_lev + 1;
        // A piece of tier 98 previews badge 99; from tier 99 the next would be 100, which is
        // passed as 0 and so hides the badge.
        setZhuanRes("imgNext", nextTier <= kHighestBadge ? nextTier : 0);
    } else {
        // At the top tier the power is the piece's own; what another piece showed must not stay.
        next.clearData();
    }
    raise_panels::showStepGain(*this, now,
                               after ? std::optional(raise_panels::firstAttrOf(after->attr)) : std::nullopt);
    flushConsume();
}

void EquipQualityView::flushConsume() {
    const EquipRecord* piece = selectedPiece();
    const config::EqmSmelterTables::Quality* raise = piece ? EquipModel::getQualityCfg(piece->base_id) : nullptr;
    // Only the first entry of the cost is shown. No piece, no quality row and an empty cost all
    // pass null. The pointer leads into the table, not to a local copy.
    showRaiseCost(raise && !raise->loss.empty() ? &raise->loss.front() : nullptr,
                  guard([this](bool covered) { button("btnUpgrade").setTouchEnabled(covered); }));
}

void EquipQualityView::onClickUpgrade() {
    // Without a selected slot nothing is sent. The cost is not checked here: the button's touch
    // state, set in flushConsume, stands for that.
    if (const std::optional<int> pos = selectedPos()) EquipCtrl::instance->sendnQualityReq(*pos);
}

void EquipQualityView::onClickSuit() {
    // The `UPGRADE` bonus counts worn pieces by tier, which is what this page raises.
    EquipSuitTips::show(*this, EquipModel::UPGRADE);
}

}  // namespace game
