// The item cells that a layout names one by one, "item_1" to "item_n", filled from a list of gains: cell i shows
// gain i, the cells without a gain are emptied and hidden, gains beyond the last cell are not shown, and the shown
// cells stand centred as one row. `RewardRow.h` is for a box that makes its own cells.
//
//     {"name": "item_1", "template": "game/common/GameItem", "scale": 0.7}, {"name": "item_2", ...}
//     showRewardCells(*this, row.pass, {.band = CellBand{.x = 39, .width = 200, .gap = 14, .scale = 0.7f}});
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "data/cfg/Records.h"

namespace game {

class LayoutOwner;
struct ItemInfo;

/// The band in which the shown cells are centred, in their parent's coordinates: each counts as its width times
/// `scale` and a gap after it, the last one too (`util::Tools::gameItemAutoAlign`).
struct CellBand {
    float x = 0;
    float width = 0;
    float gap = 0;
    float scale = 1;
};

struct RewardCellsStyle {
    std::string_view prefix = "item_";  ///< Cell i is named the prefix and i.
    /// Without one, the cells' parent is the band, and they stand as close as their own scale puts them.
    std::optional<CellBand> band;
    /// The cells stay where the layout puts them, for a row whose cells have fixed places beside its other parts.
    bool keepPlaces = false;
    /// Each cell draws its count at the size of an unscaled cell's, for cells shown so small that theirs would not
    /// read.
    bool fullSizeCounts = false;
};

/// Returns the number of cells filled. A layout with no first cell fills none; a gain of an item without a row leaves
/// its cell hidden.
int showRewardCells(const LayoutOwner& owner, const config::Gains& gains, const RewardCellsStyle& style = {});
/// The same for items in any other shape, such as a server's entries.
int showItemCells(const LayoutOwner& owner, std::span<const ItemInfo> items, const RewardCellsStyle& style = {});

/// Gains added up by item: the first gain of an item is copied, bound mark and all, and later ones add their count to
/// it. Items keep the order in which they first came.
class GainSum {
public:
    void add(const config::ItemAmount& gain);
    void add(const config::Gains& gains) {
        for (const config::ItemAmount& gain : gains) add(gain);
    }
    const config::Gains& gains() const { return _gains; }
    bool empty() const { return _gains.empty(); }

private:
    config::Gains _gains;
};

}  // namespace game
