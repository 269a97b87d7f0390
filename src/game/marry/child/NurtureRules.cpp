/*
 * Decides from the config tables, the marriage model and the bag whether a child or toy can be
 * unlocked or raised. hasNurtureDot is the entry point for the red dots: a locked one goes through
 * conditionLines and canUnlock, an owned one through canTrain. The pages draw the same condition
 * lines that canUnlock tests, so what the player reads and what the dot says come from one place.
 * Nothing here changes state.
 */
#include "game/marry/child/NurtureRules.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "game/bag/BagCtrl.h"
#include "game/marry/MarryModel.h"
#include "game/marry/child/NurtureTexts.h"

namespace game {

const config::Rows<int, config::NurtureRow>& nurtureRows(Nurture kind) {
    return kind == Nurture::Child ? config::ChildData.children : config::ToyData.toys;
}

const config::Rows<std::string, config::NurtureTrain>& nurtureTrain(Nurture kind) {
    return kind == Nurture::Child ? config::ChildData.train : config::ToyData.train;
}

// The key joins id and level: id 3 at level 5 is looked up as "3_5".
const config::NurtureTrain* findTrainRow(Nurture kind, int id, int level) {
    return nurtureTrain(kind).find(fmt::format("{}_{}", id, level));
}

// Counts from 1 in table order, so position 3 steps forward twice. Positions below 1 or past the
// end give null.
const config::NurtureRow* findNurtureRow(Nurture kind, int position) {
    if (position < 1) return nullptr;
    const auto& rows = nurtureRows(kind);
    auto row = rows.begin();
    for (int i = 1; i < position && row != rows.end(); ++i) ++row;
    return row == rows.end() ? nullptr : &row->second;
}

std::optional<int> ownedLevel(const MarryModel& model, Nurture kind, int id) {
    const proto::MarryLevel* owned = kind == Nurture::Child ? model.getChildData(id) : model.getToyData(id);
    if (!owned) return std::nullopt;
    return owned->lev;
}

namespace {

// Folds "locked" into level 0; use ownedLevel where the two must be told apart.
int childLevel(const MarryModel& model, int id) {
    return ownedLevel(model, Nurture::Child, id).value_or(0);
}

int conditionLevel(const MarryModel& model, int id) {
    const proto::MarryLevel* condition = model.getChildCondData(id);
    return condition ? condition->lev : 0;
}

std::string childName(int position) {
    const config::NurtureRow* child = findNurtureRow(Nurture::Child, position);
    return child ? child->name : std::string();
}

}  // namespace

std::optional<std::array<ConditionLine, 2>> conditionLines(const MarryModel& model, Nurture kind,
                                                           const config::NurtureRow& row) {
    if (row.condition.size() < 2) return std::nullopt;
    // The number serves as a list position for the child's name and as an id for its level, so the
    // children's ids have to match their places in the table.
    const int id = row.condition[0];
    const int needed = row.condition[1];
    const auto& lang = config::lang;
    if (id == 0) {
        const auto& tokens = model.getTokensData();
        // The step is unsigned and is capped before the cast, so a huge value can't turn negative
        // and fail the comparison.
        const int step = tokens ? static_cast<int>(std::min<uint32_t>(tokens->step, INT32_MAX)) : 0;
        return std::array{
            ConditionLine{.desc = lang.format(NurtureTexts::kTokenStep, needed), .held = step, .needed = needed},
            ConditionLine{.desc = lang.format(NurtureTexts::kConditionLevel, needed),
                          .held = conditionLevel(model, 0),
                          .needed = needed}};
    }
    const std::string name = childName(id);
    const ConditionLine byChild{
        .desc = lang.format(NurtureTexts::kChildLevel, name, needed), .held = childLevel(model, id), .needed = needed};
    // The empty first line has no held value and therefore counts as met, which leaves the
    // decision to the second.
    if (kind == Nurture::Child) return std::array{ConditionLine{}, byChild};
    return std::array{byChild, ConditionLine{.desc = lang.format(NurtureTexts::kChildCondition, name, needed),
                                             .held = conditionLevel(model, id),
                                             .needed = needed}};
}

bool canUnlock(const MarryModel& model, Nurture kind, const config::NurtureRow& row) {
    const auto lines = conditionLines(model, kind, row);
    if (!lines) return false;
    // The token's step and its condition level count only once the server has told them.
    if (row.condition[0] == 0 && (!model.getTokensData() || !model.getChildCondData(0))) return false;
    return (*lines)[0].met() && (*lines)[1].met();
}

// Only the first cost is weighed: 4 held against 5 needed gives false. A row with no cost marks
// the top level, and before the bag exists the answer is false.
bool canTrain(Nurture kind, int id, int level) {
    const config::NurtureTrain* train = findTrainRow(kind, id, level);
    if (!train || train->loss.empty() || !BagCtrl::instance) return false;
    const config::ItemAmount& first = train->loss.front();
    return BagCtrl::instance->getItemNum(first.base_id) >= first.num;
}

bool hasNurtureDot(const MarryModel& model, Nurture kind, const config::NurtureRow& row) {
    const std::optional<int> level = ownedLevel(model, kind, row.id);
    return level ? canTrain(kind, row.id, *level) : canUnlock(model, kind, row);
}

}  // namespace game
