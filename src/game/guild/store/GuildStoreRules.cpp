/*
 * Holds the treasury's calculations, which keep nothing between calls. Only the filing of records
 * by day depends on anything besides its arguments: the clock's local dates.
 */
#include "game/guild/store/GuildStoreRules.h"

#include <algorithm>

#include "engine/base/Clock.h"

namespace game {
namespace {

constexpr int64_t kDay = 86400;

bool sameDate(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

}  // namespace

int treasuryRows(size_t items) {
    // Rounds up: 41 items give 48 / 8 = 6 rows, while 40 give 47 / 8 = 5. No items give 0, raised
    // to the least.
    const int filled = static_cast<int>((items + kTreasuryColumns - 1) / kTreasuryColumns);
    return std::max(kTreasuryLeastRows, filled);
}

std::array<std::vector<proto::U15439::Entry>, kTreasuryDays> recordsByDay(const std::vector<proto::U15439::Entry>& log,
                                                                          int64_t now) {
    const engine::Clock& clock = *engine::Clock::instance;
    std::array<std::tm, kTreasuryDays> dates;
    for (int back = 0; back < kTreasuryDays; ++back) dates[back] = clock.localDate(now - kDay * back);
    std::array<std::vector<proto::U15439::Entry>, kTreasuryDays> days;
    for (const proto::U15439::Entry& record : log) {
        const std::tm date = clock.localDate(record.ts);
        // A record whose date matches none of the three, a later one included, is dropped.
        const auto day = std::ranges::find_if(dates, [&](const std::tm& shown) { return sameDate(shown, date); });
        if (day != dates.end()) days[day - dates.begin()].push_back(record);
    }
    return days;
}

std::vector<proto::GuildMember> handOutOrder(std::vector<proto::GuildMember> members) {
    // Stable, so members equal in post and contribution keep the order they came in.
    std::ranges::stable_sort(members, [](const proto::GuildMember& a, const proto::GuildMember& b) {
        if (a.job != b.job) return a.job < b.job;
        return a.total_fund > b.total_fund;
    });
    return members;
}

int logRowFrame(int row) {
    if (row <= kLogRowsAtOnce) return 0;
    // Rows 11 and 12 both give 1, rows 13 and 14 give 2.
    return (row - kLogRowsAtOnce + 1) / 2;
}

}  // namespace game
