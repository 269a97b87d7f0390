/*
 * Pure calculations on the values passed in, with no state kept between calls.
 */
#include "game/marry/MarryTokenRules.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kPerMille = 1000;
constexpr int kTenths = 10;
constexpr double kFull = 100;

}  // namespace

IntimacyTier intimacyTier(int64_t intimacy, const config::Rows<int, config::MarryTables::IntimacyTier>& tiers) {
    IntimacyTier tier;
    for (const auto& [position, row] : tiers) {
        tier.next = &row;
        if (row.intimacy > intimacy) break;
        // With thresholds 100 and 300, an intimacy of 150 takes the first tier's rate and id, then
        // stops with next at 300.
        tier.rate = row.rate;
        tier.reachedId = row.id;
    }
    return tier;
}

int64_t tokenPower(int64_t power, int rate) {
    // Multiplying before dividing keeps the precision: 1999 at rate 25 adds 49, from 49975 / 1000.
    return power + power * rate / kPerMille;
}

std::string ratePercent(int rate) {
    // The shortest form of the number drops a fraction of none.
    return fmt::format("{}%", static_cast<double>(rate) / kTenths);
}

double stepPercent(int64_t exp, int64_t stepExp) {
    if (stepExp <= 0) return kFull;
    return static_cast<double>(exp) / static_cast<double>(stepExp) * kFull;
}

}  // namespace game
