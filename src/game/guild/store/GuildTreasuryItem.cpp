/*
 * Keeps a cell's entry and selection apart from its widgets, so both can be set before the cell is
 * open and are drawn when it opens.
 */
#include "game/guild/store/GuildTreasuryItem.h"

#include "game/common/GameItem.h"

namespace game {

void GuildTreasuryItem::init() {
    _uiPath = "src/data/ui/guild/TreasuryItem";
}

void GuildTreasuryItem::openViewCallBack() {
    // Takes the stored entry out and hands it back through reset, which now finds the cell open
    // and draws it.
    reset(std::exchange(_entry, {}));
    setSelected(_selected);
}

void GuildTreasuryItem::reset(std::optional<TreasuryEntry> entry) {
    _entry = std::move(entry);
    if (!isOpen()) return;
    auto& cell = nested<GameItem>("itemNode");
    cell.setIsShowArrow(true);
    cell.setData(_entry ? std::optional<ItemInfo>(_entry->item) : std::nullopt);
    setVisible("tag", _entry && _entry->apply);
}

void GuildTreasuryItem::setSelected(bool selected) {
    _selected = selected;
    if (isOpen()) setVisible("selected", selected);
}

std::optional<uint32_t> GuildTreasuryItem::getID() const {
    if (!_entry) return std::nullopt;
    return _entry->item.id;
}

void GuildTreasuryItem::setApplyed() {
    if (!_entry) return;
    // Marks the cell's own copy; the panel's list has to be marked separately.
    _entry->apply = true;
    setVisible("tag", true);
}

}  // namespace game
