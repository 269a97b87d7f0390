// Which scheduled activities run now, as the server has reported. For when they are planned, see `ActiveHallCtrl`.
#pragma once

#include "game/activity/ActivityModel.h"
#include "game/base/BaseCtrl.h"

namespace config {
struct ActivityRow;
}

namespace game {

class ActivityCtrl final : public BaseCtrl<ActivityCtrl> {
public:
    const ActivityModel& getModel() const { return _model; }

    bool checkIsOpen(int actId) const { return _model.getIsOpen(actId); }
    bool checkIsOpenByType(int type) const { return _model.getIsOpenByType(type); }
    /// Of a running activity; null when none of that type runs.
    const proto::ActivityStatus* getActivityDataByType(int type) const { return _model.getActivityInfoByType(type); }
    /// Whatever its status; null until the server has reported it.
    const proto::ActivityStatus* getActivityDataById(int actId) const { return _model.getActivityInfo(actId); }
    std::optional<int> getActivityStatusById(int actId) const { return _model.getStatus(actId); }

    /// Today's rows that share the nearest start still ahead.
    static std::vector<const config::ActivityRow*> getNextAct();

private:
    void init() override;

    void sendActivityStatusListReq() { sendGameNetProto(proto::P16801{}); }
    void onSingleActivity(const proto::U16800& message) { _model.changeActivityStatus(message.activity); }
    void onActivityList(const proto::U16802& message) { _model.setActivityList(message.list); }

    ActivityModel _model;
};

}  // namespace game
