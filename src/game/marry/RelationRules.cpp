#include "game/marry/RelationRules.h"

#include <fmt/format.h>

#include "engine/base/Clock.h"

namespace game::relation_rules {
namespace {

constexpr int64_t kDay = 86400;

}  // namespace

int64_t relationDays(int64_t now, int64_t beginTime) {
    const int64_t passed = now - beginTime;
    // The ceiling of a whole number of days; a passed time of 0 or less is the first day.
    const int64_t days = passed > 0 ? (passed + kDay - 1) / kDay : 0;
    return days > 0 ? days : 1;
}

std::string relationDate(int64_t beginTime) {
    const std::tm date = engine::Clock::instance->localDate(beginTime);
    return fmt::format("{:04}-{:02}-{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

std::string certificateNumber(int64_t beginTime) {
    const std::tm date = engine::Clock::instance->localDate(beginTime);
    return fmt::format("J{}{}{}{}{}", date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec);
}

int amountOfOption(const std::vector<int>& amounts, int option) {
    if (option < 1 || option > static_cast<int>(amounts.size())) return 0;
    return amounts[static_cast<size_t>(option - 1)];
}

std::string halfCost(int64_t cost) {
    // Exact for any cost a table holds; the shortest form drops a ".0".
    return fmt::format("{}", static_cast<double>(cost) / 2);
}

GradeFrames gradeFrames(int64_t type) {
    switch (type) {
        case 2: return {"hunli_19.png", "hunli_26.png"};
        case 3: return {"hunli_24.png", "hunli_28.png"};
        default: return {"hunli_22.png", "hunli_21.png"};
    }
}

}  // namespace game::relation_rules
