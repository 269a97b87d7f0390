/*
 * Draws the colour level of the selected worn piece beside the level above it and sends the
 * request to raise it. showSelected looks up the table rows of both levels, fills the two panels
 * and the gain between them, and ends with flushConsume, which shows the cost and lets the result
 * of that enable the button. A missing row for the next level means that there is no further step.
 * A reply is passed on through stepMade.
 */
#include "game/equip/EquipUpgradeView.h"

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

const ForgeTabRegistration<EquipUpgradeView> kEquipUpgradeViewTab("EquipUpgrade");
constexpr int kEquipUpgradeViewOwnJumpKind = 1;
constexpr int kEquipUpgradeViewOwnJumpId = 3;
/// Up to this colour level a piece goes by its item's name alone.
constexpr int kPlainColorLev = 3;
constexpr float kEquipUpgradeViewCentrePlace = 679;
constexpr float kEquipUpgradeViewEntryGap = 6;

std::string colorFrame(int colorLev) {
    return fmt::format("quality_{}.png", colorLev);
}

using raise_panels::RaisedAttr;

/// The one attribute of a colour row, with its power.
RaisedAttr attrOf(const config::EqmSmelterTables::Upgrade& row) {
    return raise_panels::firstAttrOf(row.attr);
}

/// The piece as it will look one colour level up, for the cell of the next panel; the worn record stays as it is.
ItemInfo previewAt(const EquipRecord& piece, int colorLev) {
    // The record is copied into the preview, and only the copy is changed.
    ItemInfo preview = piece;
    auto level = std::ranges::find(preview.exattr, config::EXATTR_UPGRADE_LEV, &proto::ItemAttr::type);
    if (level == preview.exattr.end()) {
        // A piece that has no colour entry yet gets one appended, so the assignment below always
        // has an element to write to. For a piece at level 2 the preview then carries 3.
        level = preview.exattr.insert(preview.exattr.end(), {.type = config::EXATTR_UPGRADE_LEV});
    }
    level->value = proto::fit(colorLev);
    return preview;
}

}  // namespace

void EquipUpgradeItem::init() {
    _uiPath = "src/data/ui/equip/EquipUpgradeItem";
}

void EquipUpgradeItem::onFlush() {
    const EquipRecord* piece = this->piece();
    // An empty optional goes to the cell when nothing is worn, so a piece that was taken off does
    // not stay visible.
    nested<GameItem>("itemEquip").setData(piece ? std::optional<ItemInfo>(*piece) : std::nullopt);
    setText("textEquipName", piece ? piece->name() : "");
    engine::ImageView& mark = image("imgUpgrade");
    mark.setVisible(piece != nullptr);
    if (!piece) return;
    const auto& drawn = config::EqmSmelterData.maxLev;
    // The mark is held at the highest level that has a picture: with a limit of 6, a piece at
    // level 8 shows quality_6.png. If the table has no limit, the piece's own level is used.
    const int highestDrawn = drawn.empty() ? piece->upGradeLev : drawn.front().maxLev;
    mark.loadCSprite(kEquipSheet, colorFrame(std::min(piece->upGradeLev, highestDrawn)));
}

void EquipUpgradeView::init() {
    _uiPath = "src/data/ui/equip/EquipUpgradeUI";
    addResource(std::string(kEquipSheet));
    on("onClickUpgrade", &EquipUpgradeView::onClickUpgrade);
    on("onClickSuit", &EquipUpgradeView::onClickSuit);
}

std::string EquipUpgradeView::nameAt(int pos, const EquipRecord& piece, int colorLev) {
    const config::EqmSmelterTables::Upgrade* row = EquipModel::getUpgradeCfg(pos, colorLev);
    // Levels up to 3, and levels without a table row, give the bare name. From level 4 on, the
    // row's name is put in front, joined by a dot.
    if (colorLev <= kPlainColorLev || !row) return piece.name();
    return fmt::format("{}·{}", row->name, piece.name());
}

void EquipUpgradeView::openViewCallBack() {
    openRaisePage(kEquipUpgradeViewEntryGap, {kEquipUpgradeViewOwnJumpKind, kEquipUpgradeViewOwnJumpId});
}

void EquipUpgradeView::upgradeResult(const proto::U16105&) {
    stepMade("effect1");
}

void EquipUpgradeView::showSelected() {
    const EquipRecord* piece = selectedPiece();
    auto& current = nested<GameItem>("curEquip");
    auto& next = nested<GameItem>("nextEquip");
    if (!piece) {
        // Nothing worn there (any more): the panels stay empty and nothing can be sent.
        current.clearData();
        next.clearData();
        setText("textCurName", "");
        for (const char* name : {"btnUpgrade", "maxFlag", "layoutRight", "imgArrow", "textAttrAdd", "imgAttrArrow"}) {
            setVisible(name, false);
        }
        // The null piece empties the cost display too. Returning here also keeps the code below,
        // which dereferences both the piece and the selected position, from running without them.
        return flushConsume(nullptr);
    }
    const int lev = piece->upGradeLev;
    const config::EqmSmelterTables::Upgrade* now = EquipModel::getUpgradeCfg(*selectedPos(), lev);
    // Null at the top level; the rest of the method reads that as no next step, clears the next
    // cell and passes an empty gain.
    const config::EqmSmelterTables::Upgrade* then = EquipModel::getUpgradeCfg(*selectedPos(), lev + 1);

    setText("textCurName", nameAt(*selectedPos(), *piece, lev));
    current.setData(*piece);
    image("imgCurUpgrade").loadCSprite(kEquipSheet, colorFrame(lev));

    // A level without a row of its own gives nothing yet, and is named by the next level's attribute.
    const RaisedAttr was = now ? attrOf(*now) : RaisedAttr{then ? attrOf(*then).key : "", 0, 0};
    setText("textCurAttrName", raise_panels::spacedNameOf(was));
    setText("textCurAttrValue", std::to_string(was.value));
    setText("textCurPower", std::to_string(was.power));

    raise_panels::showNextStep(*this, then != nullptr, kEquipUpgradeViewCentrePlace);
    if (then) {
        next.setData(previewAt(*piece, lev + 1));
        setText("textNextName", nameAt(*selectedPos(), *piece, lev + 1));
        engine::ImageView& nextMark = image("imgNextUpgrade");
        // The next level can have a row but lie above the highest mark. Its mark is then hidden,
        // while name, attribute and cost of the step are still shown.
        const bool drawn = lev + 1 <= EquipCtrl::instance->getModel().getMaxUpgrade();
        nextMark.setVisible(drawn);
        if (drawn) nextMark.loadCSprite(kEquipSheet, colorFrame(lev + 1));
    } else {
        next.clearData();
    }
    raise_panels::showStepGain(*this, was, then ? std::optional(attrOf(*then)) : std::nullopt);
    flushConsume(piece);
}

void EquipUpgradeView::flushConsume(const EquipRecord* piece) {
    const config::EqmSmelterTables::Upgrade* then =
        piece ? EquipModel::getUpgradeCfg(*selectedPos(), piece->upGradeLev + 1) : nullptr;
    // The callback runs only when there is a cost. With a null cost showRaiseCost returns early,
    // so the button keeps whatever enabled state it had.
    showRaiseCost(then && !then->loss.empty() ? &then->loss.front() : nullptr,
                  guard([this](bool covered) { button("btnUpgrade").setEnabled(covered); }));
}

void EquipUpgradeView::onClickUpgrade() {
    // The position is read at the tap, and without a selection nothing is sent. The request
    // carries only the position, not the level that was shown.
    if (const std::optional<int> pos = selectedPos()) EquipCtrl::instance->sendUpgradeReq(*pos);
}

void EquipUpgradeView::onClickSuit() {
    EquipSuitTips::show(*this, EquipModel::QUALITY);
}

}  // namespace game
