/*
 * Converts a spot's pixel position to its grid cell and tests whether the role is near enough to
 * dig.
 */
#include "game/treasuremap/TreasureMapModel.h"

#include <cmath>

namespace game::treasure {

namespace {
constexpr double kCell = 40;
}

engine::Vec2 gridOf(const proto::U30202& spot) {
    // Rounds up: x = 40 gives cell 1, x = 41 gives 1.025 and so cell 2.
    return {static_cast<float>(std::ceil(spot.x / kCell)), static_cast<float>(std::ceil(spot.y / kCell))};
}

bool isAtSpot(const proto::U30202& spot, engine::Vec2 rolePos, int posErr) {
    const double x = spot.x;
    const double y = spot.y;
    // The edges count as inside. In double the lower bound may go negative: x = 10 with posErr =
    // 30 gives -20.
    return x - posErr <= rolePos.x && rolePos.x <= x + posErr && y - posErr <= rolePos.y && rolePos.y <= y + posErr;
}

}  // namespace game::treasure
