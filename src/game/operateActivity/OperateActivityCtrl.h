// The events that the operator schedules: their open list, how each shows and what its rows are, their group
// buttons on the main screen and their hall, their claims, and the effect rain. The events' model is kept here; the
// draws, the turntable, the limited-time maps, the points, the timed bags, the guild's and xiangong's targets and the
// red packets have controllers of their own in this folder, which write into it.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_308.h"
#include "game/activity/EventTerm.h"
#include "game/base/BaseCtrl.h"
#include "game/operateActivity/OperateActivityModel.h"

namespace game {

class OperateActivityEffectControl;

class OperateActivityCtrl final : public BaseCtrl<OperateActivityCtrl> {
public:
    OperateActivityCtrl();
    ~OperateActivityCtrl() override;

    // What the activity dispatcher hands on ------------------------------------------------------------------------
    /// A full open list of the operated events.
    void onLoadActivityIsOpenInfo(const proto::U30802& list);
    /// Events opened since: appended as they come.
    void onLoadAddActivityIsOpen(const proto::U30807& list);
    void onLoadActivityInfo(const proto::U30804& record);
    void onLoadActivityResultCallBack(uint32_t actId, const proto::U30806& claim);

    // Requests
    // ---------------------------------------------------------------------------------------------------------
    void sendActivityIsOpen();
    /// How the event shows.
    void getConfig(uint32_t actId);
    /// The description of the event's kind.
    void getActivityConfig(uint32_t actId);
    /// Claims or buys a row of an event's description.
    void getCollectAward(uint32_t lib);

    // Windows
    // ----------------------------------------------------------------------------------------------------------
    /// The window of a group: the egg smash's or the turntable's for a group that names one, else the hall, which
    /// lists nothing without a group. An open hall keeps the group that it shows.
    void openView(std::optional<int> group = std::nullopt);
    void closeView();
    void openCrossCostView();
    /// Null for a group without a row.
    const config::ActivityGroup* getCurActivityFunOpenCfg(int group) const;

    /// The cross-server consumption ranking.
    std::optional<EventTerm> getCrossCostData() const;

    void removeAllEffect();
    /// Restarts the red dots' one-second timer.
    void checkRedPoint();
    /// Puts on, or takes away, the group buttons of the events that show.
    void updateButtons();

    /// Whether the event's term has not yet ended by the server's clock.
    static bool isRunning(const proto::ActTerm& entry);

    OperateActivityModel& getModel() { return _model; }
    const OperateActivityModel& model() const { return _model; }
    OperateActivityEffectControl& effects() { return *_effectCtrl; }

private:
    void init() override;
    void onMainUiOpen();
    void onBagChanged();
    /// Open or loading.
    bool hallIsOpen();

    void syncTurnTableRecordData(const proto::U30825& rain);
    void syncActivityConfig(const proto::U30851& config);
    void syncCrossCostData(const proto::U30859& rewards);
    void syncConfig(const proto::U30891& config);

    OperateActivityModel _model;
    std::unique_ptr<OperateActivityEffectControl> _effectCtrl;
    /// The group buttons' rows, by group, from the first time that an event of the group made one.
    std::map<int, config::ActivityGroup> _btnGroup;
    std::optional<sys::TimerId> _checkTimeId;
};

}  // namespace game
