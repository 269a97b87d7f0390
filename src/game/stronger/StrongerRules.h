// The sums of the become-stronger guide, apart from its screens: which recommendation applies to a level, the power
// that it asks of one feature, the grade of the role's power, and how far a feature has come.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace config {
struct StrongerFight;
}

namespace game::StrongerRules {

/// The last recommendation whose level the role has reached; none below the first.
const config::StrongerFight* rowFor(int64_t roleLev);
/// The power that the recommendation asks of the feature of that jump id; none when it names no such id.
std::optional<int64_t> fightOf(const config::StrongerFight& row, int funcId);
/// The rebirth step of a recommendation, which starts at the first level of that step.
int64_t stepOf(const config::StrongerFight& row);

/// The letters of the first grade, from the top, that the power reaches; "c" where the level has no grades.
std::string gradeOf(int rowLev, int64_t power);

/// `own` as a percentage of `recommended`, with its fraction. Nothing recommended counts as nothing reached, so that a
/// level without a recommendation shows an empty bar.
double percentOf(int64_t own, int64_t recommended);

/// 1 to 4: the stage label of a percentage against three thresholds, highest first ("90,70,50"); a percentage must
/// pass a threshold to reach its stage. Thresholds that cannot be read count as 0.
int stageOf(double percent, std::string_view thresholds);

}  // namespace game::StrongerRules
