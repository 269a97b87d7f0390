// How the flower window lays out a board: which board each tab shows, the rows of three places below the first, the
// rank in digit pictures, the titles of the reward tiers and the portrait of a place.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/flowerRank/FlowerRankCtrl.h"

namespace game::FlowerRankRules {

/// The window's board index, which also ends the names of the per-board pictures.
inline constexpr int kWomenIndex = 1;
inline constexpr int kMenIndex = 2;
inline constexpr int kPlacesInRow = 3;
/// The cards draw ranks up to three digits.
inline constexpr int kMostRank = 999;
inline constexpr size_t kShownTiers = 5;
inline constexpr size_t kShownGains = 6;
inline constexpr std::string_view kSheet = "res/newui/flowerRank.csprite";

/// Rank list type 13 for the women's index, 12 for the men's.
int boardOf(int index);

/// A row of the list: up to three places, left to right, drawn for the board index.
struct FlowerRow {
    int index = kWomenIndex;
    std::array<std::optional<proto::RankRecord>, kPlacesInRow> places;
};

/// The places from rank 2 on, three to a row: ceil((held - 1) / 3) rows, filled in rank order up to the first rank
/// that the board lacks, whose slot and every later one stay empty.
std::vector<FlowerRow> rowsOf(const FlowerBoard& board, int index);

/// The frames of the three digit slots, left to right; an empty slot is hidden. One digit stands in the middle slot.
std::array<std::optional<std::string>, 3> rankDigits(int64_t rank);

/// "第1名奖励", or "第4-10名奖励" for a range.
std::string tierTitle(const FlowerTier& tier);

/// The portrait id that the place's look carries; 0 when it has none.
int64_t portraitOf(const proto::RankRecord& place);

}  // namespace game::FlowerRankRules
