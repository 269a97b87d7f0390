/*
 * Turns levels, grades and qualities into the texts and picture names that the player sees. Steps
 * come from the role level table, and numbers outside a list give an empty text instead of an
 * index past its end.
 */
#include "util/tools/Levels.h"

#include <array>

#include "data/cfg/Lang.h"
#include "data/cfg/RoleLevData.h"
#include "engine/base/Strings.h"
#include "util/tools/NumberText.h"
#include "util/tools/ToolTexts.h"

namespace util::Tools {

namespace {

constexpr int kLevelsPerStep = 100;
constexpr std::array kGrades{"C", "B", "A", "S", "SS", "SSS"};

}  // namespace

std::string convertStepLev(int64_t level) {
    const int step = convertStep(level);
    if (step == 0) return config::lang.format(ToolTexts::kPlainLevel, level);
    // Level 212 in step 2 reads as level 12, since 2 * 100 is taken off.
    return config::lang.format(ToolTexts::kStepLevel, ConvertNumberToText(step), level - step * kLevelsPerStep);
}

int convertStep(int64_t level) {
    return config::RoleLevData.stepOf(level);
}

int getMaxLevStep() {
    // Every row is compared, so the table's order does not matter, and an empty table gives 0.
    int highest = 0;
    for (const auto& entry : config::RoleLevData.step) highest = std::max(highest, entry.step);
    return highest;
}

int getCondValueByTag(const config::Conditions& conditions, std::string_view tag) {
    for (const config::Condition& condition : conditions) {
        // Put back into one plain level: a target of 2 with a value of 50 gives 250.
        if (condition.label == "lev") return condition.target * kLevelsPerStep + condition.target_value;
        if (condition.label == tag) return condition.target_value;
    }
    return 0;
}

std::string changeGradeToString(int64_t grade, bool lowerCase) {
    if (grade < 1 || grade > std::ssize(kGrades)) return {};
    // Grades count from 1 and the array from 0, so grade 4 is "S".
    const std::string letters = kGrades[static_cast<size_t>(grade - 1)];
    return lowerCase ? engine::toLower(letters) : letters;
}

std::string gradeFrame(int64_t grade) {
    const std::string letters = changeGradeToString(grade, true);
    return letters.empty() ? letters : "settlement_" + letters + ".png";
}

std::string changeQualityName(int64_t quality) {
    if (quality < 1 || quality > std::ssize(ToolTexts::kQualities)) return {};
    return config::lang[ToolTexts::kQualities[static_cast<size_t>(quality - 1)]];
}

}  // namespace util::Tools
