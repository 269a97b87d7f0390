// A ranking in a fixed number of rows that a layout names one by one: row i shows entry i of the list, the rows past
// the list are hidden, and entries past the last row are not shown. The entries' own place numbers are not read: the
// list's order decides the row.
//
//     showRankRows(*this, {.rows = 9, .shown = {"rank_"}, .texts = {"rank_name_", "rank_score_"}}, reply.rank,
//                  [](const auto& entry) { return RankCells{entry.name, std::to_string(entry.score)}; });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LayoutOwner;

struct RankRowNames {
    int rows = 0;
    /// Each widget shown or hidden with row i is named by one of these followed by i.
    std::vector<std::string_view> shown;
    /// The texts that row i fills, in the order of the cells; each is shown and hidden with the row too.
    std::vector<std::string_view> texts;
};

using RankCells = std::vector<std::string>;

/// Row i (from 0) gets the cells of the entry at i; returns how many rows are shown.
int fillRankRows(const LayoutOwner& owner, const RankRowNames& names, size_t entries,
                 const std::function<RankCells(size_t index)>& cellsOf);

/// The same for a list, each entry giving its cells through `cellsOf`.
template <class Entries, class CellsOf>
int showRankRows(const LayoutOwner& owner, const RankRowNames& names, const Entries& entries, CellsOf cellsOf) {
    return fillRankRows(owner, names, std::size(entries),
                        [&](size_t index) -> RankCells { return cellsOf(entries[index]); });
}

}  // namespace game
