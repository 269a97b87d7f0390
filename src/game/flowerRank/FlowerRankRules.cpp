/*
 * Pure layout helpers: each takes board or configuration data and returns values to draw, touching
 * no widget and keeping no state.
 */
#include "game/flowerRank/FlowerRankRules.h"

#include <fmt/format.h>

#include "data/cfg/AttrData.h"
#include "game/rank/RankModel.h"

namespace game::FlowerRankRules {
namespace {

constexpr int64_t kFirstListed = 2;
constexpr std::string_view kPortraitAttr = "icon";

std::string digitFrame(int64_t digit) {
    return fmt::format("{}.png", digit);
}

}  // namespace

int boardOf(int index) {
    return index == kMenIndex ? RankListType::kFlowerMen : RankListType::kFlowerWomen;
}

std::vector<FlowerRow> rowsOf(const FlowerBoard& board, int index) {
    const int64_t held = std::ssize(board);
    // Adding kPlacesInRow - 1 rounds the division up: 8 held places leave 7 below the first, and
    // (7 + 2) / 3 gives 3 rows. A board with one place or none gets no row.
    const int64_t count = held > 1 ? (held - 1 + kPlacesInRow - 1) / kPlacesInRow : 0;
    std::vector<FlowerRow> rows(static_cast<size_t>(count), FlowerRow{.index = index});
    int64_t cursor = kFirstListed;
    for (FlowerRow& row : rows) {
        for (auto& slot : row.places) {
            const auto place = cursor <= kMostRank ? board.find(static_cast<int>(cursor)) : board.end();
            // The cursor does not advance on a miss, so each later slot looks up the same absent
            // rank and stays empty. With ranks 1, 2, 3 and 5 held, the single row shows 2 and 3
            // only.
            if (place == board.end()) continue;
            slot = place->second;
            ++cursor;
        }
    }
    return rows;
}

std::array<std::optional<std::string>, 3> rankDigits(int64_t rank) {
    if (rank < 1 || rank > kMostRank) return {};
    if (rank < 10) return {std::nullopt, digitFrame(rank), std::nullopt};
    if (rank < 100) return {digitFrame(rank / 10), digitFrame(rank % 10), std::nullopt};
    // Rank 305 gives 3, 0 and 5; the modulo keeps a zero in the middle.
    return {digitFrame(rank / 100), digitFrame(rank / 10 % 10), digitFrame(rank % 10)};
}

std::string tierTitle(const FlowerTier& tier) {
    const std::string ranks = tier.sr == tier.er ? std::to_string(tier.sr) : fmt::format("{}-{}", tier.sr, tier.er);
    return fmt::format("第{}名奖励", ranks);
}

int64_t portraitOf(const proto::RankRecord& place) {
    const auto* attr = config::AttrData.mapping.find(kPortraitAttr);
    if (!attr) return 0;
    for (const proto::RankPlat& plat : place.plat_list) {
        if (std::cmp_equal(plat.plat_type, attr->number)) return plat.plat_value;
    }
    return 0;
}

}  // namespace game::FlowerRankRules
