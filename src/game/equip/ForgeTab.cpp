/*
 * Shared behaviour of the forge's piece list: entries that draw a worn piece with a frame and a
 * red dot, and the tab that walks them, follows the selection and shows the cost of a step. Rows
 * count from 1, while dots are looked up by the entry's equip position. A red-dot pass marks the
 * entries and then lets reselect move the selection; a chosen entry is scrolled to if needed and
 * reported through onSelect.
 */
#include "game/equip/ForgeTab.h"

#include "data/cfg/ItemData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/common/GameItem.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr std::string_view kForgeTabCommonSheet = "res/newui/common.csprite";
constexpr std::string_view kSelectedFrame = "frame_5.png";
constexpr std::string_view kFrame = "frame_4.png";
/// The list shows four entries; from the fifth on, a selection scrolls.
constexpr int kRowsInView = 4;

}  // namespace

const EquipRecord* ForgeEntry::piece() const {
    return BagCtrl::instance->getEquipByPos(pos());
}

void ForgeEntry::setPop(bool show) {
    // The exchange stores the new state and yields the old one, so the red point is touched only
    // on a change.
    if (std::exchange(_shownPop, show) == show) return;
    util::Tools::addRedPoint(root(), show);
}

void ForgeEntry::openViewCallBack() {
    // The list hears the tap; the cell would open the item's tip.
    nested<GameItem>(cellName()).setTouchEnabled(false);
    selectChange(isSelect());
}

void ForgeEntry::selectChange(bool isSelected) {
    image("imgBg").loadCSprite(kForgeTabCommonSheet, isSelected ? kSelectedFrame : kFrame);
}

void ForgePieceTab::updatePop(const ForgeDots& dots) {
    for (int row = 1; row <= entryCount(); ++row) {
        if (ForgeEntry* entry = entryAt(row)) entry->setPop(hasDot(dots, entry->pos()));
    }
    reselect(dots);
}

void ForgePieceTab::selectRow(int row) {
    entryList().selectToIndex(row);
}

void ForgePieceTab::entryChosen(const ForgeEntry& entry) {
    util::ListViewCore& list = entryList();
    // Row 6 scrolls to item 5, while rows 1 to 4 leave the list where it is.
    if (const int row = list.getSelectIndex(); row > kRowsInView) list.scrollToItem(row - 1);
    onSelect(entry.pos());
}

std::optional<int> ForgePieceTab::selectedPos() const {
    // The cast is there because entryList is not const; the list is only read. An index without an
    // entry gives an empty result.
    const ForgeEntry* entry = entryAt(const_cast<ForgePieceTab*>(this)->entryList().getSelectIndex());
    return entry ? std::optional(entry->pos()) : std::nullopt;
}

bool ForgePieceTab::hasDot(const ForgeDots& dots, std::optional<int> pos) {
    // A position missing from the dots and one stored with 0 both count as having no dot.
    return pos && dots.contains(*pos) && dots.at(*pos) != 0;
}

void ForgePieceTab::showRaiseCost(const config::ItemAmount* cost, std::function<void(bool covered)> covered) {
    for (const char* name : {"Text_32", "itemConsume", "textConsume", "textConsumeNum"})
        setVisible(name, cost != nullptr);
    auto& cell = nested<GameItem>("itemConsume");
    if (!cost) {
        setText("textConsume", "");
        setText("textConsumeNum", "");
        // The cost line is cleared along with the texts, and covered is not called on this path.
        _cost.clear();
        return cell.clearData();
    }
    cell.setData(ItemInfo(cost->base_id));
    engine::Text& name = text("textConsume");
    const config::ItemRow* item = config::ItemData.DATA1.find(cost->base_id);
    name.setString(item ? item->name : "");
    // An item without a table row gets an empty name and the colour of quality 1.
    name.setTextColor(util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(item ? item->color : 1)));
    _cost.show(*cost, guard([this, covered = std::move(covered)](int64_t owned, int64_t needed, bool isCovered) {
        engine::Text& count = text("textConsumeNum");
        count.setString(fmt::format("{}/{}", owned, needed));
        count.setTextColor(isCovered ? kCostCoveredWhite : kCostShortRed);
        // The page hears the same result that coloured the count, so a button enabled by it agrees
        // with the text, such as 3/5 in red.
        covered(isCovered);
    }));
}

}  // namespace game
