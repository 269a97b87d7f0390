/*
 * Lists the bag pieces that the open line can wear in one of three positions and compares each
 * with the piece worn there. The panel holds the worn list and the step; each row gets copies of
 * its piece and the worn one, and sends unloading back through the panel. Opening sets up the
 * list, then picks the first position with something worth wearing. After that, each SHOW_EQUIP
 * event replaces the worn list and either closes the panel, moves it to another tab or redraws the
 * current one.
 */
#include "game/exterior/ExteriorEquipView.h"

#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Dialogs.h"
#include "game/common/GameItem.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/exterior/ExteriorTexts.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
constexpr int kTabs = 3;
/// Position p takes pieces of item type p + 199.
constexpr int kSlotTypeBase = 199;
/// The item entries of a piece that are attributes: `target` the attribute's
/// number, `value` its amount.
constexpr int kAttrEntry = 2;
constexpr int kAttrLines = 2;
/// Rows in view at once; the list makes one template more.
constexpr int kRowLimit = 5;

// Tabs count from 1, so tabs 1 to 3 give item types 200 to 202.
int slotTypeOf(int tab) {
    return kSlotTypeBase + tab;
}

/// The value that the piece gives the attribute, from its first entry for it; 0
/// without one.
int64_t valueFor(const ItemRecord& piece, uint32_t attribute) {
    for (const proto::ItemAttr& entry : piece.exattr) {
        if (entry.type == kAttrEntry && entry.target == attribute) return entry.value;
    }
    return 0;
}

/// Shows the arrow and the difference of a value against the one it would
/// replace; neither when they are equal.
void showDifference(engine::ImageView& arrow, engine::Text& difference, int64_t value, int64_t against) {
    // Rows are redrawn with other pieces, so both visibilities are set on every call and not only
    // when there is a difference.
    const bool changes = value != against;
    arrow.setVisible(changes);
    difference.setVisible(changes);
    if (!changes) return;
    arrow.loadCSprite(kCommonSheet, value > against ? "arrow_up.png" : "arrow_down.png");
    // The larger value comes first, so the number carries no minus sign and the arrow alone gives
    // the direction: 120 against 150 shows a down arrow and 30.
    difference.setString(std::to_string(value > against ? value - against : against - value));
}

}  // namespace

namespace ExteriorEquipRules {

// A piece without a table row is refused. One whose row has no conditions passes, because all_of
// holds on an empty list.
bool isWearable(const ItemRecord& piece, int line, int step) {
    const config::ItemRow* row = piece.findRow();
    if (!row) return false;
    // Every condition has to be a "grown_step" for this very line; any other label, or another
    // line's step, rules the piece out. With a target value of 4, step 4 passes and step 3 does
    // not.
    return std::ranges::all_of(row->condition, [&](const config::Condition& condition) {
        return condition.label == "grown_step" && condition.target == line && condition.target_value <= step;
    });
}

// Sums the power of the attribute entries one by one. Null stands for an empty position and counts
// as 0, so callers can compare without a check of their own.
int64_t powerOf(const ItemRecord* piece) {
    if (!piece) return 0;
    int64_t power = 0;
    for (const proto::ItemAttr& entry : piece->exattr) {
        if (entry.type == kAttrEntry) power += util::Tools::getPower(entry.target, entry.value);
    }
    return power;
}

}  // namespace ExteriorEquipRules

// The row

void ExteriorEquipItem::init() {
    _uiPath = "src/data/ui/exterior/EquipItem";
    on("equipButtonOnClick", &ExteriorEquipItem::equipButtonOnClick);
    on("unloadButtonOnClick", [this] { _owner->unloadEquip(_param.index); });
}

void ExteriorEquipItem::reset(ExteriorEquipRow row) {
    _param = std::move(row);
    nested<GameItem>("ItemNode").setData(_param.data);
    setText("titleText", _param.data.name());
    // The piece's own `equip` flag picks the button, so exactly one of the two shows.
    setVisible("equipButton", !_param.data.equip);
    setVisible("unloadButton", _param.data.equip);
    drawAttrs();
    drawPower();
}

void ExteriorEquipItem::drawAttrs() {
    // Hides all lines first, since a piece with fewer attributes than the one drawn before would
    // otherwise leave old values behind.
    for (int line = 1; line <= kAttrLines; ++line) {
        for (const char* part : {"valueNameText_", "valueText_", "arrow_", "valueAddText_"}) {
            setVisible(fmt::format("{}{}", part, line), false);
        }
    }
    int line = 1;
    for (const proto::ItemAttr& entry : _param.data.exattr) {
        // Skipped entries do not use up a line: `line` advances only after an attribute has been
        // drawn.
        if (entry.type != kAttrEntry) continue;
        // Further attributes get no line here, yet powerOf still counts them, so the power can
        // differ when the visible values match.
        if (line > kAttrLines) break;
        const config::AttrRow* attr = config::AttrData.DATA1.find(entry.target);
        setText(fmt::format("valueNameText_{}", line), util::Tools::getSpaceName(attr ? attr->name : ""));
        setText(fmt::format("valueText_{}", line), std::to_string(entry.value));
        setVisible(fmt::format("valueNameText_{}", line), true);
        setVisible(fmt::format("valueText_{}", line), true);
        // Against nothing worn, the whole value is the gain.
        const int64_t worn = _param.equipData ? valueFor(*_param.equipData, entry.target) : 0;
        showDifference(image(fmt::format("arrow_{}", line)), text(fmt::format("valueAddText_{}", line)), entry.value,
                       worn);
        ++line;
    }
}

void ExteriorEquipItem::drawPower() {
    setText("powerNameText", util::Tools::getSpaceName(config::lang[ExteriorTexts::kPower]));
    const int64_t power = ExteriorEquipRules::powerOf(&_param.data);
    setText("powerValueText", std::to_string(power));
    const int64_t worn = ExteriorEquipRules::powerOf(_param.equipData ? &*_param.equipData : nullptr);
    showDifference(image("powerArrow"), text("powerValueAddText"), power, worn);
}

void ExteriorEquipItem::equipButtonOnClick() {
    BagCtrl::instance->useItem(_param.data.id, _param.data.base_id, 1);
    _owner->initList();
}

// The panel

void ExteriorEquipView::init() {
    _uiPath = "src/data/ui/exterior/ExteriorEquipUI";
    _uiOrder = kAboveWindows;
    on("closeButtonOnClick", &ExteriorEquipView::close);
    on("tabButtonOnClick", &ExteriorEquipView::tabButtonOnClick);
    // `_tab` is 0 until a list has been drawn; without this test a tick would ask for item type
    // 199, which belongs to no tab.
    on("CheckBoxEvent", [this] {
        if (_tab > 0) initList();
    });
    // The dimmer only keeps touches from the screen behind.
    ignore("blockTouch");
    // A copy that changeEquip leaves alone, so the dots go on measuring against these pieces while
    // `_equip` follows the events.
    if (const WornPieces* worn = ExteriorCtrl::instance->model().getEquipData()) _openingEquip = *worn;
}

void ExteriorEquipView::openViewCallBack() {
    _equip = _param.equip;
    _step = _param.step;
    _tab = 0;
    _unloadPending = false;
    // Has to come before the first selection, because initList fills the list through `_rows`.
    _rows = &util::Tools::listViewOptimize<ExteriorEquipItem>(get<engine::ListView>("ListView"), kRowLimit, this);
    if (const std::optional<int> first = checkRedPoint()) selected(*first);
    listen(ExteriorEvent::SHOW_EQUIP, &ExteriorEquipView::changeEquip);
}

// Null both when the worn list has not arrived and when the position is empty.
const ItemRecord* ExteriorEquipView::wornAt(int pos) const {
    if (!_equip) return nullptr;
    const auto found = _equip->find(pos);
    return found == _equip->end() ? nullptr : &found->second;
}

const ItemRecord* ExteriorEquipView::geType(int slotType) const {
    if (!_openingEquip) return nullptr;
    for (const auto& [pos, piece] : *_openingEquip) {
        if (piece.row().type == slotType) return &piece;
    }
    return nullptr;
}

std::vector<ItemRecord> ExteriorEquipView::wearableOf(int slotType) const {
    std::vector<ItemRecord> pieces = BagCtrl::instance->model().getExteriorEquip(slotType);
    const int line = ExteriorCtrl::instance->getType();
    std::erase_if(pieces, [&](const ItemRecord& piece) { return !ExteriorEquipRules::isWearable(piece, line, _step); });
    return pieces;
}

// Gives nothing while there is no worn list, 0 when no tab qualifies, else the lowest tab that
// does. A tab qualifies when a wearable bag piece has at least the worn piece's power, so an equal
// one is enough.
std::optional<int> ExteriorEquipView::checkRedPoint() {
    if (!_equip) return std::nullopt;
    int first = 0;
    for (int tab = 1; tab <= kTabs; ++tab) {
        engine::Node& tabButton = node(fmt::format("tabButton_{}", tab));
        util::Tools::addRedPoint(tabButton, false);
        const int64_t wornPower = ExteriorEquipRules::powerOf(wornAt(tab));
        const std::vector<ItemRecord> pieces = wearableOf(slotTypeOf(tab));
        const bool qualifies = std::ranges::any_of(
            pieces, [&](const ItemRecord& piece) { return ExteriorEquipRules::powerOf(&piece) >= wornPower; });
        if (!qualifies) continue;
        if (first == 0) first = tab;
        // Nothing better than what was worn at opening earns a dot.
        const ItemRecord* opening = geType(slotTypeOf(tab));
        if (!opening || wornPower > ExteriorEquipRules::powerOf(opening)) util::Tools::addRedPoint(tabButton, true);
    }
    return first;
}

// Turns checkRedPoint's 0 into tab 1, so the panel opens on a real position even when nothing
// qualifies.
void ExteriorEquipView::selected(int tab) {
    tab = std::max(tab, 1);
    showChosenTab(tab);
    initList(tab);
}

void ExteriorEquipView::showChosenTab(int tab) {
    for (int other = 1; other <= kTabs; ++other) {
        button(fmt::format("tabButton_{}", other)).setEnabled(other != tab);
        setVisible(fmt::format("tabButton_s_{}", other), other == tab);
        setVisible(fmt::format("tabButton_n_{}", other), other != tab);
    }
}

// Without an argument the current tab is redrawn, as the check box, the equip button and an unload
// need.
void ExteriorEquipView::initList(std::optional<int> tab) {
    if (tab) _tab = *tab;
    const ItemRecord* worn = wornAt(_tab);
    const int64_t wornPower = ExteriorEquipRules::powerOf(worn);
    std::vector<ItemRecord> pieces = wearableOf(slotTypeOf(_tab));
    if (get<engine::CheckBox>("CheckBox").isSelected()) {
        std::erase_if(pieces, [&](const ItemRecord& piece) { return ExteriorEquipRules::powerOf(&piece) < wornPower; });
    }
    // Strongest first, with equals left in the bag's order. With 500 worn and 450, 620 and 500 in
    // the bag, a ticked box gives 620, 500 and then the worn piece.
    std::ranges::stable_sort(pieces, std::greater{},
                             [](const ItemRecord& piece) { return ExteriorEquipRules::powerOf(&piece); });
    std::vector<ExteriorEquipRow> rows;
    const std::optional<ItemRecord> against = worn ? std::optional(*worn) : std::nullopt;
    for (ItemRecord& piece : pieces) rows.push_back({std::move(piece), against, _tab});
    // The worn piece is added after filtering and sorting, so it stays last whatever its power.
    // Compared with itself, it shows no arrows.
    if (worn) rows.push_back({*worn, against, _tab});
    _rows->initItems(std::move(rows));
    get<engine::ListView>("ListView").jumpToTop();
}

void ExteriorEquipView::changeEquip(const WornPieces& worn) {
    _equip = worn;
    const int first = checkRedPoint().value_or(0);
    // No position has a bag piece that matches what is worn, so there is nothing left to choose
    // and the panel closes.
    if (first == 0) return close();
    // The exchange clears the flag as it reads it, so one unload holds the current tab for one
    // update only; other updates jump to the first qualifying tab.
    if (!std::exchange(_unloadPending, false)) return selected(first);
    initList();
}

void ExteriorEquipView::unloadEquip(int pos) {
    // Set before the request goes out, so that the update which follows finds it and keeps the
    // player on this tab.
    _unloadPending = true;
    ExteriorCtrl::instance->sendUnloadEquip(pos);
}

void ExteriorEquipView::tabButtonOnClick(engine::Widget& sender) {
    const std::string_view name = sender.getName();
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) return;
    // The tab is the last character of the button's name, "tabButton_2" giving 2, which works for
    // single digits only.
    const int tab = name.back() - '0';
    // Before the line's worn list has arrived the tab is chosen, with nothing to list.
    if (!_equip) return showChosenTab(tab);
    selected(tab);
}

}  // namespace game
