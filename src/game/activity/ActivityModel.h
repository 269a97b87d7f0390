// The last status that the server has reported for each scheduled activity. No record is ever dropped.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "data/cfg/ActivityConst.h"
#include "data/proto/proto_168.h"

namespace game {

namespace ACTIVITY = config::ACTIVITY;

class ActivityModel {
public:
    /// Activities that the list leaves out keep their records.
    void setActivityList(std::span<const proto::ActivityStatus> list);
    void changeActivityStatus(const proto::ActivityStatus& record);

    /// Those that run or are about to.
    std::vector<proto::ActivityStatus> getOpenAct() const;
    const std::map<int, proto::ActivityStatus>& getActivityList() const { return _activityList; }

    /// Whatever its status.
    const proto::ActivityStatus* getActivityInfo(int actId) const;
    std::optional<int> getStatus(int actId) const;

    // For these three, an activity that is only about to run is not open.
    bool getIsOpen(int actId) const;
    bool getIsOpenByType(int type) const { return getActivityInfoByType(type) != nullptr; }
    const proto::ActivityStatus* getActivityInfoByType(int type) const;

private:
    std::map<int, proto::ActivityStatus> _activityList;
};

}  // namespace game
