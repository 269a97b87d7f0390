/*
 * Works out the reset offer from the config tables and the server's count of resets made, keeping
 * no state of its own.
 */
#include "game/boss/jinDi/JindiResetRules.h"

#include <algorithm>

#include "data/cfg/JindiBossData.h"
#include "data/cfg/VipData.h"

namespace game {
namespace {

int topAllowanceLevel() {
    int top = 0;
    for (const auto& [level, row] : config::JindiBossData.DATA5) top = std::max(top, level);
    return top;
}

}  // namespace

int jindiResetAllowance(int vip) {
    const config::JindiBossTables::VipAllowance* row = config::JindiBossData.DATA5.find(vip);
    // A level without a row allows no resets.
    return row ? row->count : 0;
}

std::optional<int> jindiNextVip(int vip, int allowed) {
    // Starting at the player's own level does no harm, since only a strictly larger count matches.
    // With counts of 1, 1 and 3 at levels 4, 5 and 6, level 4 leads to 6.
    for (int level = std::max(vip, 0); level <= topAllowanceLevel(); ++level) {
        if (jindiResetAllowance(level) > allowed) return level;
    }
    return std::nullopt;
}

JindiResetOffer jindiResetOffer(int vip, const std::optional<proto::U31608>& entries) {
    JindiResetOffer offer;
    offer.allowance = jindiResetAllowance(vip);
    offer.made = entries ? entries->reset : 0;
    offer.left = std::max(offer.allowance - offer.made, 0);
    if (entries && offer.made < offer.allowance) {
        // Rows are numbered by reset: after 2 made, row 3 gives the price.
        const config::JindiBossTables::Reset* row = config::JindiBossData.resetRow(offer.made + 1);
        if (row && !row->loss.empty()) offer.price = row->loss.front().num;
    }
    if (vip >= config::VipData.topLevel()) return offer;
    if (const std::optional<int> next = jindiNextVip(vip, offer.allowance)) {
        offer.nextVip = next;
        offer.nextAllowance = jindiResetAllowance(*next);
        // Resets already made count against the next level too: 2 made of 5 leaves 3.
        offer.nextLeft = std::max(offer.nextAllowance - offer.made, 0);
    }
    return offer;
}

}  // namespace game
