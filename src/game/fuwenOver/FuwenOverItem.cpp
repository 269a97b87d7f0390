/*
 * Shows, for the chosen rune slot, the runes of the worn pieces in ten cells with their summed
 * power. Opening the page counts the layers that the role's level allows, builds the figure and
 * turns the hole labels into links; redraw then reads the worn pieces anew, sorts their runes by
 * slot into _fwList and draws those under _curTag. A layer button goes through tagClick, which
 * changes _curTag before redrawing, and an inlay reply goes straight to redraw. A link calls
 * lblClick, which opens a menu of the places within the role's level.
 */
#include "game/fuwenOver/FuwenOverItem.h"

#include <fmt/format.h>

#include "data/cfg/EqmData.h"
#include "data/cfg/EqmSmelterData.h"
#include "data/cfg/FuwenData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/base/Notices.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/common/ShowTemplate.h"
#include "game/equip/EquipModel.h"
#include "game/fuwenOver/FuwenOverCtrl.h"
#include "game/fuwenOver/FuwenOverJumpMenu.h"
#include "game/fuwenOver/FuwenOverTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Attributes.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

const FuwenPageRegistration<FuwenOverItem> kFuwenOverItemPage(FuwenTab::kOverview);

/// The layers open by the rune slots of the first position, each at its role step times 100 levels.
constexpr int kSlotRulePosition = 1;
constexpr int kLevelsPerStep = 100;
/// A hole's type is 100 and the hole.
constexpr int kHoleTypeBase = 100;
/// The menu opens below the hole's panel and, for the left column, beside it.
constexpr float kMenuDrop = 30;
constexpr int kLeftColumn = 5;
/// The attribute that the cell's tip and the power count: the roll of the rune's first attribute.
constexpr std::string_view kRolledAttr = "prob1";
constexpr int kRolledAttrType = 2;

std::string holeName(std::string_view part, int hole) {
    return fmt::format("{}{}", part, hole);
}

}  // namespace

void FuwenOverItem::init() {
    _uiPath = "src/data/ui/fuwenOver/FuwenOverUI";
    on("tagClick", &FuwenOverItem::tagClick);
}

// Maps the three runs of ten hole indices onto the ten cells: 3, 13 and 23 give 3, while 10, 20
// and 30 leave no remainder and give 10. Anything below 1 gives 0, which redraw skips.
int FuwenOverItem::cellOf(int pos) {
    if (pos < 1) return 0;
    if (pos <= kHoles) return pos;
    const int hole = pos % kHoles;
    return hole == 0 ? kHoles : hole;
}

int64_t FuwenOverItem::powerOf(const Cell& rune) {
    const config::EqmRow* row = config::EqmData.DATA1.find(rune.base_id);
    return row && !row->prob1.empty() ? getAttrPower(rune.attr) : 0;
}

void FuwenOverItem::openViewCallBack() {
    const int level = MainRoleVo::instance->role_lev;
    _maxTag = 0;
    if (const auto* slots = config::EqmSmelterData.DATA6.find(kSlotRulePosition)) {
        for (size_t k = 0; k < slots->step.size() && k < kLayers; ++k) {
            // A step opens at a hundred times its value, so step 2 needs level 200. Steps are
            // counted, so the total equals the highest open layer as long as they rise; the
            // widening to 64 bits keeps the product from overflowing.
            if (int64_t{slots->step[k]} * kLevelsPerStep <= level) ++_maxTag;
        }
    }

    _figure = engine::make<ShowTemplate>(node("RoleManNode"));
    _figure->setData(Look::of(*MainRoleVo::instance));
    _figure->setmountVisible(false);

    _links.clear();
    for (const auto& [type, places] : config::FuwenData.jumpList) {
        // Type 103 is hole 3; types outside 101 to 110 have no panel here and are skipped.
        const int hole = type - kHoleTypeBase;
        if (hole < 1 || hole > kHoles) continue;
        auto& label = text(holeName("Text", hole));
        const auto link = util::Tools::ConvertTextToRichText(
            label, config::lang.format(FuwenOverTexts::kAcquisitionLink, hole), true);
        if (link.richText) {
            link.richText->setOpenUrlHandler([this, hole](const std::string&) { lblClick(hole); });
            _links.emplace_back(*link.richText);
        }
        setVisible(holeName("panel", hole), false);
        node(holeName("panelItem", hole)).setTag(hole);
    }
    showLinks(_curTag == 1);
    showTagSelected();
    redraw();
}

void FuwenOverItem::closeViewCallBack() {
    _figure.reset();
    _links.clear();
    _fwList.clear();
}

void FuwenOverItem::fuWenPutOnResult(const proto::U16119&) {
    redraw();
}

void FuwenOverItem::redraw() {
    if (!isOpen()) return;
    // Rebuilt from nothing at every draw, otherwise the same runes would be appended again and
    // counted twice in the power.
    _fwList.clear();
    for (const int pos : EquipModel::getEquipPosList()) {
        const EquipRecord* piece = EquipModel::getEquipInfoByPos(pos);
        if (!piece) continue;
        for (const auto& [slot, rune] : piece->fwList) {
            const config::ItemRow* row = config::ItemData.DATA1.find(rune.base_id);
            if (!row) continue;
            _fwList[slot].push_back(
                {.base_id = rune.base_id, .attr = rune.attr, .pos = FuwenOverCtrl::getFuwenHoleIdx(row->type)});
        }
    }
    // Cells without a rune are not touched by the loop below, so what the last draw left in them
    // must go first.
    clearCells();
    int64_t power = 0;
    for (const Cell& rune : _fwList[_curTag]) {
        const int cell = cellOf(rune.pos);
        if (cell == 0) continue;
        ItemInfo shown(rune.base_id);
        // The item is built from its id alone, so the roll is attached here for the cell to have
        // it.
        shown.exattr = {{.type = kRolledAttrType,
                         .target = rune.attr.target,
                         .value = rune.attr.value,
                         .desc = std::string(kRolledAttr)}};
        nested<GameItem>(holeName("item", cell)).setData(shown);
        power += powerOf(rune);
    }
    nested<CommonPower>("powPanel").setNum(power);
}

void FuwenOverItem::clearCells() {
    for (int hole = 1; hole <= kHoles; ++hole) nested<GameItem>(holeName("item", hole)).clearData();
}

void FuwenOverItem::showLinks(bool shown) {
    for (const auto& link : _links) {
        if (link) link->setVisible(shown);
    }
}

void FuwenOverItem::showTagSelected() {
    for (int k = 1; k <= kLayers; ++k) {
        setVisible(fmt::format("tag{}_s", k), k == _curTag);
        setVisible(fmt::format("tag{}_n", k), k != _curTag);
    }
}

void FuwenOverItem::tagClick(engine::Widget& sender) {
    const int layer = sender.getTag();
    if (layer > _maxTag) return showNotice(FuwenOverTexts::kLayerLocked);
    if (layer == _curTag) return;
    showLinks(layer == 1);
    clearCells();
    // Has to change before the two calls below, which both read it.
    _curTag = layer;
    showTagSelected();
    redraw();
}

void FuwenOverItem::lblClick(int hole) {
    const auto* places = config::FuwenData.jumpList.find(kHoleTypeBase + hole);
    if (!places) return;
    const int level = MainRoleVo::instance->role_lev;
    FuwenOverJumpMenu::Param param{.tag = hole};
    for (const int index : places->list) {
        if (index < 1 || index > std::ssize(config::FuwenData.getView)) continue;
        const auto& place = config::FuwenData.getView[static_cast<size_t>(index - 1)];
        if (place.lev > level) continue;
        // Name and target are added together, since the menu matches them by index.
        param.btnName.push_back(place.btnName);
        param.view.push_back(place.view);
    }
    const engine::Node& panel = node(holeName("panelItem", hole));
    engine::Vec2 corner = panel.getParent()->convertToWorldSpace(panel.getPosition());
    corner.y -= kMenuDrop;
    // Holes 1 to 5 open the menu at the panel's right edge; for 6 to 10 the menu moves itself left
    // by its own width.
    if (hole <= kLeftColumn) corner.x += panel.getContentSize().width;
    param.x = corner.x;
    param.y = corner.y;
    FuwenOverCtrl::instance->view<FuwenOverJumpMenu>().open(std::move(param));
}

}  // namespace game
