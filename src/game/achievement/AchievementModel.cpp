/*
 * Keeps the claimed ids and the progress by type, and derives the points from the ids. A new list
 * or a single claim ends in updateAchievementPoint, which sums everything afresh, stores the sums
 * and only then fires UPDATE_INFO, so listeners read finished state. progressOf joins a catalogue
 * row with this data, or with the worn equipment for two of the types.
 */
#include "game/achievement/AchievementModel.h"

#include <algorithm>

#include "data/cfg/AchievementData.h"
#include "data/cfg/BagConst.h"
#include "data/cfg/Lang.h"
#include "game/achievement/AchievementEvent.h"
#include "game/achievement/AchievementTexts.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Notices.h"
#include "game/equip/EquipModel.h"

namespace game {
namespace {

enum SlotTypes { kTierOfSlot = 9, kColorOfSlot = 10, kStrengthOfSlot = 36 };

}  // namespace

bool AchievementModelModel::isHasGot(int id) const {
    return std::ranges::count(_achievementInfo, id) > 0;
}

// A slot makes the three slot types read the worn piece at once; any other type, or position 0,
// falls through to the stored value. An empty slot has tier 0, and a type not yet reported has
// progress 0.
int64_t AchievementModelModel::getProgress(int type, int pos, int need) const {
    const BagModel& bag = BagCtrl::instance->model();
    if (pos != 0) {
        if (type == kTierOfSlot) {
            const EquipRecord* piece = bag.getEquipByPos(pos);
            const config::ItemRow* row = piece ? piece->findRow() : nullptr;
            return row ? row->tier() : 0;
        }
        if (type == kColorOfSlot) {
            return need != 0 ? bag.getEquipColorByPos(pos, need) : bag.getEquipColorByPos(pos);
        }
        if (type == kStrengthOfSlot) return bag.getEquipLevByPos(pos);
    }
    const auto stored = _progressList.find(type);
    return stored == _progressList.end() ? 0 : stored->second;
}

void AchievementModelModel::updateAchievementInfo(const proto::U16601& list) {
    _achievementInfo.clear();
    for (const proto::AchievementId& entry : list.achieved) _achievementInfo.push_back(entry.id);
    updateAchievementPoint();
}

// Goes to the front to keep the newest claim first. The id must not be in the list yet, as each
// entry adds its points to the sums.
void AchievementModelModel::newGotAchievement(int id) {
    _achievementInfo.insert(_achievementInfo.begin(), id);
    updateAchievementPoint();
}

void AchievementModelModel::updateAchievementPercent(const AchievementProgressRecord& record) {
    if (record.progress.empty()) return;
    for (const AchievementProgressRecord::Entry& entry : record.progress) {
        _progressList[entry.type] = entry.showNum.value_or(entry.num);
    }
    sys::fire(Achievement::UPDATE_INFO);
}

void AchievementModelModel::updateAchievementPoint() {
    std::map<int, int64_t> byGroup;
    int64_t total = 0;
    for (const int id : _achievementInfo) {
        const config::AchievementRow* row = config::AchievementData.DATA1.find(id);
        if (!row) continue;  // a task of token awakening
        byGroup[row->group] += row->point;
        total += row->point;
    }
    // Without an earlier total there is nothing to compare, so the first list raises no level
    // notice. The old total is read here and must not be overwritten before this block.
    if (_totalnum) {
        const int level = getLevel(total);
        if (level != getLevel(*_totalnum)) {
            const config::AchievementLevel* row = config::AchievementData.DATA2.find(level);
            showNotice(config::lang.format(AchievementTexts::kLevelChanged, row ? row->lev : level));
        }
    }
    _totalPoint = std::move(byGroup);
    _totalnum = total;
    sys::fire(Achievement::UPDATE_INFO);
}

// Walks the keys upwards from 1, so they must have no gaps. With rows at 0, 100 and 300 points, a
// total of 150 returns key 2; 300 finds no row after key 3, leaves the loop at 4 and returns 3.
int AchievementModelModel::getLevel(int64_t total) {
    const auto& levels = config::AchievementData.DATA2;
    int key = 1;
    for (; levels.find(key); ++key) {
        const config::AchievementLevel* next = levels.find(key + 1);
        if (next && levels.at(key).point <= total && total < next->point) return key;
    }
    return key - 1;
}

void AchievementModelModel::clean() {
    _achievementInfo.clear();
    _totalPoint.clear();
    _totalnum.reset();
    _progressList.clear();
}

double RowProgress::percent() const {
    if (target <= 0) return 100;
    return std::min(100.0, static_cast<double>(value) * 100 / static_cast<double>(target));
}

// For the tier and colour types the threshold selects which pieces count, and the target is the
// number of slots: four pieces that reach it show as 4 of 10. For other types the threshold itself
// is the target.
RowProgress progressOf(const config::AchievementRow& row, const AchievementModelModel& model) {
    const int threshold = row.threshold();
    if (row.type == kTierOfSlot) return {EquipModel::getZhuanTotalNum(threshold), config::EQUIP_MAX_COUNT};
    if (row.type == kColorOfSlot) return {EquipModel::getGradeTotalNum(threshold), config::EQUIP_MAX_COUNT};
    return {model.getProgress(row.type), threshold};
}

}  // namespace game
