#include "game/crossActivity/TuanGouRules.h"

#include <algorithm>
#include <array>

namespace game::TuanGouRules {
namespace {

constexpr int64_t kNoDiscount = 10;
constexpr std::array<double, kSlots + 1> kStops{0, 6, 22, 38, 54, 70, 86};
/// Once a milestone is reached the fill stands this far past its stop.
constexpr double kPastReached = 8;

}  // namespace

int64_t discountOf(int64_t discount) {
    return discount > 0 ? discount : kNoDiscount;
}

int64_t fullPrice(int64_t price, int64_t discount) {
    const int64_t tenths = discountOf(discount);
    return price * kNoDiscount / tenths;
}

int slotOf(int i, int count) {
    return std::max(1, i + kSlots - count);
}

double barPercent(int64_t buyers, std::span<const int64_t> milestones) {
    const int n = static_cast<int>(std::min<size_t>(milestones.size(), kSlots));
    const auto reached = static_cast<int>(
        std::ranges::count_if(milestones.first(static_cast<size_t>(n)), [&](int64_t need) { return need <= buyers; }));
    if (reached == n) return 100;
    const auto stop = [&](int i) { return i == 0 ? kStops[0] : kStops[static_cast<size_t>(slotOf(i, n))]; };
    const auto need = [&](int i) { return i == 0 ? 0 : milestones[static_cast<size_t>(i - 1)]; };
    double fill = stop(reached);
    if (buyers <= 0) return fill;
    const double past = reached >= 1 ? kPastReached : 0;
    const double span = static_cast<double>(need(reached + 1) - need(reached));
    // The counts come fewest first, so the next one lies above the buyers and the span is never empty.
    if (span <= 0) return fill;
    fill += static_cast<double>(buyers - need(reached)) / span * (stop(reached + 1) - stop(reached) - past) + past;
    return std::clamp(fill, 0.0, 100.0);
}

}  // namespace game::TuanGouRules
