/*
 * Fills numbered nodes of a layout, named by prefix and row number from 1, and hides the rows that
 * have no entry.
 */
#include "game/common/RankRows.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/base/LayoutOwner.h"

namespace game {

int fillRankRows(const LayoutOwner& owner, const RankRowNames& names, size_t entries,
                 const std::function<RankCells(size_t index)>& cellsOf) {
    // 10 entries in 3 rows show 3. A negative row count becomes 0 before the unsigned cast, which
    // would otherwise make it huge.
    const int shownRows = static_cast<int>(std::min<size_t>(entries, static_cast<size_t>(std::max(names.rows, 0))));
    for (int row = 1; row <= names.rows; ++row) {
        const bool shown = row <= shownRows;
        for (const std::string_view prefix : names.shown) owner.setVisible(fmt::format("{}{}", prefix, row), shown);
        // `cellsOf` runs only for shown rows and counts from 0: row 1 asks for entry 0.
        const RankCells cells = shown ? cellsOf(static_cast<size_t>(row - 1)) : RankCells{};
        for (size_t part = 0; part < names.texts.size(); ++part) {
            const std::string name = fmt::format("{}{}", names.texts[part], row);
            owner.setVisible(name, shown);
            if (shown && part < cells.size()) owner.setText(name, cells[part]);
        }
    }
    return shownRows;
}

}  // namespace game
