/*
 * Copies out a list's first entry, guarding front() against an empty list.
 */
#include "game/tools/FirstCost.h"

namespace game {

std::optional<config::ItemAmount> firstCost(const config::Losses& losses) {
    if (losses.empty()) return std::nullopt;
    return losses.front();
}

}  // namespace game
