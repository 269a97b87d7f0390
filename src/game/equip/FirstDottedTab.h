// A forge tab that, after it shows again or after a reply, moves its selection to the first piece in list order that
// has a red dot, unless the selected piece has one itself. A flag that no update has used stays set for the next.
#pragma once

#include "game/bag/BagCtrl.h"
#include "game/equip/ForgeTab.h"

namespace game {

template <std::derived_from<ForgeEntry> Entry>
class FirstDottedTab : public ForgeTabOf<Entry> {
protected:
    /// Null while nothing is selected, or nothing is worn at the selected position any more.
    const EquipRecord* selectedPiece() const {
        const std::optional<int> pos = this->selectedPos();
        return pos ? BagCtrl::instance->getEquipByPos(*pos) : nullptr;
    }

    void reselect(const ForgeDots& dots) override {
        if (this->hasDot(dots, this->selectedPos())) {
            this->_firstRefresh = false;
            return;
        }
        if (!this->_firstRefresh && !this->_afterResult) return;
        for (int row = 1; row <= this->entryCount(); ++row) {
            const ForgeEntry* entry = this->entryAt(row);
            if (!entry || !this->hasDot(dots, entry->pos())) continue;
            this->_firstRefresh = this->_afterResult = false;
            return this->selectRow(row);
        }
    }
};

}  // namespace game
