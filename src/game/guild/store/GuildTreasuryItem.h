// A cell of the treasury's grid: the item, the mark of the player's application and the selection frame. A cell past
// the last item is an empty frame.
#pragma once

#include <optional>

#include "game/bag/ItemRecord.h"
#include "game/base/UITemplate.h"

namespace game {

/// An item of the treasury, and whether the player has applied for it.
struct TreasuryEntry {
    ItemInfo item;
    bool apply = false;
};

class GuildTreasuryItem final : public UITemplate {
public:
    static constexpr float kSize = 80;

    /// None empties the cell.
    void reset(std::optional<TreasuryEntry> entry);
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    /// The item's id in the treasury; none for an empty cell.
    std::optional<uint32_t> getID() const;
    const std::optional<TreasuryEntry>& getData() const { return _entry; }
    /// Marks the player's application.
    void setApplyed();

private:
    void init() override;
    void openViewCallBack() override;

    std::optional<TreasuryEntry> _entry;
    bool _selected = false;
};

}  // namespace game
