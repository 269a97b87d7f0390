// The check-marked item cell of the grids in which the player chooses bag items to smelt into forge points or to break
// up into collection experience, and the grid itself, which both those screens use:
//
//     SmeltGrid _stuff;
//     _stuff.createView(get<engine::ScrollView>("scrollStuff"), node("Text_1_0"), [this] { flush(); });
//     _stuff.show(bag.getCanSmeltList(kind), [](const ItemRecord& item) { return item.bind == 1; });
//     controller.sendnSmeltReq(_stuff.chosenIds());
#pragma once

#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "game/base/list/BaseGrid.h"
#include "game/common/GameItem.h"

namespace game {

/// An item cell whose selection shows as a check mark at its lower right corner. It takes no touch of its own: the
/// grid hears the tap, and no tip opens.
class EquipSmeltItem final : public GameItem {
protected:
    void init() override;
    engine::Node& createSelectBox() override;
};

/// Yields stop at this, so that sums of them never wrap.
inline constexpr int64_t kMostYield = std::numeric_limits<int64_t>::max();
/// What one copy yields when it is smelted or broken up, the whole stack counted; 0 for an item that yields nothing.
int64_t smeltYield(const ItemInfo& item);
/// Two yields or totals added, stopping at `kMostYield`; both at least 0.
constexpr int64_t addYields(int64_t a, int64_t b) {
    return a > kMostYield - b ? kMostYield : a + b;
}

/// A grid of bag items, four a row, that a tap checks and unchecks, with the "zanwu.png" hint while it has none.
/// The checked items are known by position; `show` keeps none of the last list's choice.
class SmeltGrid {
public:
    static constexpr int kCellsInRow = 4;

    /// `onToggle` runs after each tap that checks or unchecks a cell.
    void createView(engine::ScrollView& scroll, engine::Node& emptyHint, std::function<void()> onToggle);
    /// Shows the items, checking those that `isChosen` names.
    void show(std::vector<ItemRecord> items, const std::function<bool(const ItemRecord&)>& isChosen);

    const std::vector<ItemRecord>& items() const { return _items; }
    std::vector<const ItemRecord*> chosen() const;
    std::vector<uint32_t> chosenIds() const;
    bool hasChosen() const { return !_grid.getMultiSelectList().empty(); }
    /// What the checked items yield together.
    int64_t gain() const;
    /// The cell of the item at that position (from 1), or null while it is out of view.
    EquipSmeltItem* cell(int position) const { return _grid.getItem(position); }

    /// Closes the cells; `createView` starts again.
    void clean();

private:
    util::BaseGrid<EquipSmeltItem> _grid;
    std::vector<ItemRecord> _items;
};

}  // namespace game
