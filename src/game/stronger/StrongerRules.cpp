/*
 * Works out recommendations, grades and progress labels from the guide's tables, without keeping
 * any state. rowFor picks the row for a level and fightOf reads one feature's figure out of that
 * row's packed text. percentOf and stageOf then turn own and recommended power into a label
 * number.
 */
#include "game/stronger/StrongerRules.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "data/cfg/StrongerData.h"

namespace game::StrongerRules {
namespace {

constexpr int64_t kLevelsPerStep = 100;
constexpr char kPairSeparator = '|';
constexpr char kFieldSeparator = ',';
constexpr std::string_view kLowestGrade = "c";

// The whole text must be a number that fits the type: "12" is read, while "12x", an empty text or
// an overflow gives none.
template <class Number>
std::optional<Number> numberOf(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Splits at the first separator: the piece before it, and leaves `rest` after it.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const size_t at = rest.find(separator);
    const std::string_view piece = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view{} : rest.substr(at + 1);
    return piece;
}

}  // namespace

const config::StrongerFight* rowFor(int64_t roleLev) {
    const config::StrongerFight* found = nullptr;
    for (const config::StrongerFight& row : config::StrongerData.DATA2) {
        // Stopping here relies on rows in ascending level order. With rows at 100, 200 and 300,
        // level 250 gets the row of 200, and level 50 gets null.
        if (row.lev > roleLev) break;
        found = &row;
    }
    return found;
}

std::optional<int64_t> fightOf(const config::StrongerFight& row, int funcId) {
    std::string_view rest = row.fight;
    while (!rest.empty()) {
        std::string_view pair = takeUntil(rest, kPairSeparator);
        const auto id = numberOf<int>(takeUntil(pair, kFieldSeparator));
        // In "12,5000|15,800", feature 15 gets 800. A pair with an unreadable id equals no feature
        // and is passed over.
        if (id == funcId) return numberOf<int64_t>(pair);
    }
    return std::nullopt;
}

int64_t stepOf(const config::StrongerFight& row) {
    return row.lev / kLevelsPerStep;
}

std::string gradeOf(int rowLev, int64_t power) {
    if (const auto* grades = config::StrongerData.DATA3.find(rowLev)) {
        for (const config::StrongerGrade& grade : *grades) {
            // The first grade reached wins, so the table must list the highest requirement first.
            if (grade.fc <= power) return grade.step;
        }
    }
    return std::string(kLowestGrade);
}

double percentOf(int64_t own, int64_t recommended) {
    if (recommended <= 0) return 0;
    return static_cast<double>(own) / static_cast<double>(recommended) * 100;
}

int stageOf(double percent, std::string_view thresholds) {
    constexpr int kStages = 3;
    std::array<double, kStages> limits{};
    std::string_view rest = thresholds;
    // A missing or unreadable threshold becomes 0, which any positive percentage passes.
    for (double& limit : limits) limit = numberOf<double>(takeUntil(rest, kFieldSeparator)).value_or(0);
    // The highest threshold passed gives the highest label.
    for (int i = 0; i < kStages; ++i) {
        // With "90,60,30", 95 gives 4, 75 gives 3, 40 gives 2 and 10 gives 1. The comparison is
        // strict, so exactly 90 still gives 3. The thresholds must run from high to low.
        if (percent > limits[static_cast<size_t>(i)]) return kStages + 1 - i;
    }
    return 1;
}

}  // namespace game::StrongerRules
