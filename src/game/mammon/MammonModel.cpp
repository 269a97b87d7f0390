/*
 * Files task kills by their number and empties the whole model.
 */
#include "game/mammon/MammonModel.h"

namespace game {

void MammonModel::setTaskInfo(const proto::U30310& record) {
    if (!_taskInfo) _taskInfo.emplace();
    (*_taskInfo)[record.id] = record.num;
}

void MammonModel::clean() {
    *this = MammonModel{};
    // A fresh model holds an empty map, so none must be set after the assignment.
    _taskInfo.reset();
}

}  // namespace game
