/*
 * Stores the latest record for each activity id and answers queries from that store. Both setters
 * write first and fire UPDATE_INFO afterwards, so a listener that reads the model back finds the
 * new state. Two predicates sort the statuses: isOver and the stricter isRunning, which also rules
 * out preparation.
 */
#include "game/activity/ActivityModel.h"

#include "data/cfg/ActiveHallData.h"
#include "game/activity/ActivityEvent.h"
#include "game/common/ActivityRows.h"

namespace game {
namespace {

using proto::ActivityStatus;

bool isOver(const ActivityStatus& record) {
    return record.act_status == ACTIVITY::ACT_STATUS_IDEL || record.act_status == ACTIVITY::ACT_STATUS_SETTLEMENT;
}

// Defined by exclusion, so a status other than idle, settlement and preparation counts as running.
bool isRunning(const ActivityStatus& record) {
    return !isOver(record) && record.act_status != ACTIVITY::ACT_STATUS_PREPARE;
}

}  // namespace

void ActivityModel::setActivityList(std::span<const ActivityStatus> list) {
    for (const ActivityStatus& record : list) _activityList[record.act_id] = record;
    // Fired once after the loop, so listeners do not see a half-stored list.
    sys::fire(ActivityEvent::UPDATE_INFO, std::nullopt);
}

void ActivityModel::changeActivityStatus(const ActivityStatus& record) {
    _activityList[record.act_id] = record;
    sys::fire(ActivityEvent::UPDATE_INFO, record);
}

// Returns copies in order of id, which later reports do not alter.
std::vector<ActivityStatus> ActivityModel::getOpenAct() const {
    std::vector<ActivityStatus> open;
    for (const auto& [id, record] : _activityList) {
        if (!isOver(record)) open.push_back(record);
    }
    return open;
}

// The pointer leads into the map. It stays valid as other ids are added, but the next report for
// this id overwrites what it shows.
const ActivityStatus* ActivityModel::getActivityInfo(int actId) const {
    const auto found = _activityList.find(actId);
    return found == _activityList.end() ? nullptr : &found->second;
}

std::optional<int> ActivityModel::getStatus(int actId) const {
    const ActivityStatus* record = getActivityInfo(actId);
    return record ? std::optional<int>(record->act_status) : std::nullopt;
}

bool ActivityModel::getIsOpen(int actId) const {
    const ActivityStatus* record = getActivityInfo(actId);
    return record && isRunning(*record);
}

// When several activities of the type run, the lowest id wins, as the map is ordered by id.
// Records without a table row are passed over.
const ActivityStatus* ActivityModel::getActivityInfoByType(int type) const {
    for (const auto& [id, record] : _activityList) {
        const config::ActivityRow* row = getCFGbyActId(id);
        if (row && row->type == type && isRunning(record)) return &record;
    }
    return nullptr;
}

}  // namespace game
