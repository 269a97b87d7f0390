// The rules of the couple's children and toys that both their pages and the controller's red flags follow: which one
// can be unlocked, which one can be raised from its level, and how the two condition rows of a locked one read.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/cfg/ChildData.h"
#include "data/cfg/ToyData.h"

namespace game {

class MarryModel;

enum class Nurture { Child, Toy };

/// The rows and the training of a kind, in their tables' order.
const config::Rows<int, config::NurtureRow>& nurtureRows(Nurture kind);
const config::Rows<std::string, config::NurtureTrain>& nurtureTrain(Nurture kind);
/// The training row of `id` at `level`; null where the table has none.
const config::NurtureTrain* findTrainRow(Nurture kind, int id, int level);
/// The row at position `position` of the kind's list (a child's condition names a child by its position).
const config::NurtureRow* findNurtureRow(Nurture kind, int position);

/// The level of an unlocked one; none while it is locked.
std::optional<int> ownedLevel(const MarryModel& model, Nurture kind, int id);

/// One condition row of a locked one: its description and, unless it is an empty row, what is held against the need.
struct ConditionLine {
    std::string desc;
    std::optional<int> held;  ///< None for an empty row.
    int needed = 0;

    bool met() const { return !held || *held >= needed; }
};

/// The two rows of `row`'s condition {id, level}: id 0 the token's step and the condition level of id 0; for a child
/// another id the level of that child alone (in the second row); for a toy that child's level and the condition level
/// of its id. An unknown value counts 0. None for a condition that is not two numbers.
std::optional<std::array<ConditionLine, 2>> conditionLines(const MarryModel& model, Nurture kind,
                                                           const config::NurtureRow& row);
/// Whether the unlock rule holds: both rows met, and for id 0 both the token and its condition level known.
bool canUnlock(const MarryModel& model, Nurture kind, const config::NurtureRow& row);
/// Whether the bag holds the first cost of raising `id` from `level`; never at the top level.
bool canTrain(Nurture kind, int id, int level);
/// The head's red dot: a locked one that can be unlocked, or an unlocked one that can be raised.
bool hasNurtureDot(const MarryModel& model, Nurture kind, const config::NurtureRow& row);

}  // namespace game
