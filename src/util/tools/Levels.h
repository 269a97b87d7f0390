// Levels with their rebirth steps, grades and qualities.
#pragma once

#include "data/cfg/Records.h"

namespace util::Tools {

/// The level as the player reads it: 305 is level 5 of the third step.
std::string convertStepLev(int64_t level);
/// 0 before the first step.
int convertStep(int64_t level);
int getMaxLevStep();

/// The value of the first condition with this label, or 0. A level condition answers for any label.
int getCondValueByTag(const config::Conditions& conditions, std::string_view tag);

/// "C" to "SSS" for the grades 1 to 6; empty for any other.
std::string changeGradeToString(int64_t grade, bool lowerCase = false);
/// The grade's picture in "res/newui/settlement.csprite", "settlement_c.png" to "settlement_sss.png"; empty outside
/// 1 to 6.
std::string gradeFrame(int64_t grade);
/// Empty outside 1 to 6.
std::string changeQualityName(int64_t quality);

}  // namespace util::Tools
