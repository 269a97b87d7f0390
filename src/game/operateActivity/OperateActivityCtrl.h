// The events that the operator schedules: their open list, how each shows and what its rows are, their group
// buttons on the main screen, their draws and claims, the limited-time maps and the effect rain.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_308.h"
#include "engine/base/Geometry.h"
#include "game/activity/EventTerm.h"
#include "game/base/BaseCtrl.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "sys/Registry.h"
#include "util/tools/TapGuard.h"

namespace game {

class OperateActivityEffectControl;

class OperateActivityCtrl final : public BaseCtrl<OperateActivityCtrl> {
public:
    /// The hall of a group's events. It registers from its own file (`OperateHallRegistration`), so that this header
    /// names none of the feature's views.
    struct Hall {
        std::function<void(OperateActivityCtrl&, int group)> open;
        std::function<void(OperateActivityCtrl&)> close;
        std::function<bool(OperateActivityCtrl&)> isOpen;  ///< Or loading.
    };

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
    void getMapCountTime(uint32_t actId);
    void getMapViewInfo();
    void enterTimeMap(int actId);
    void getTreasureHis(uint32_t actId);
    /// Draws once (`kind` 1) or ten times (2) in a draw event, or on the turntable: at once when the key item is held
    /// (a price marked bound counts the bound copies only), else after asking whether to pay the gold, which the
    /// player can silence for the day; the recharge screen is offered when the gold is short, and nothing goes without
    /// the event's description. `onSent` runs right after the draw has gone, and never when nothing goes. A second
    /// request of the same draw within half a second is the rest of a double tap, and is dropped.
    void requestTreasure(uint32_t actId, int kind, bool isTurntable = false, std::function<void()> onSent = {});
    void getIntegralReward(uint32_t actId, uint32_t id);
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

    // The limited-time maps
    // --------------------------------------------------------------------------------------------
    /// A place of the present wave's monsters on the limited-time map, at random; none without the map's state, its
    /// description or places for the wave.
    std::optional<engine::Vec2> getMapMonsterPos() const;
    /// When each limited-time map opens; 0 for none.
    std::vector<EventTerm> getMapCountTimeData() const;
    /// Whether the event is a beast valley's, either kind, that the open list names: the only events whose maps a link
    /// from another player may send the role to.
    bool isOpenTimeMap(int actId) const;
    /// The activity of the limited-time map that the player is in; none outside one.
    std::optional<int> getCurTimeMapActId() const;
    /// The cross-server consumption ranking.
    std::optional<EventTerm> getCrossCostData() const;

    void removeAllEffect();
    /// Restarts the red dots' one-second timer.
    void checkRedPoint();
    /// Puts on, or takes away, the group buttons of the events that show.
    void updateButtons();

    OperateActivityModel& getModel() { return _model; }
    const OperateActivityModel& model() const { return _model; }
    OperateActivityEffectControl& effects() { return *_effectCtrl; }

private:
    void init() override;
    void onMainUiOpen();
    void onBagChanged();
    void onGuildChanged();

    void syncMapCountTime(const proto::U30810& countdown);
    void syncMapViewInfo(const proto::U30813& state);
    void syncTreasureHis(const proto::U30817& history);
    void syncTurnTableRecordData1(const proto::U30826& history);
    void syncTreasureReward(const proto::U30819& result);
    void syncIntegralResult(const proto::U30821& claim);
    void syncGuildData(const proto::U30822& targets);
    void syncXianGongData(const proto::U30823& targets);
    void getTimedBagData(const proto::U30824& bought);
    void syncTurnTableRecordData(const proto::U30825& rain);
    void syncActivityConfig(const proto::U30851& config);
    void syncTimedBagConfig(const proto::U30855& config);
    void syncMapConfig(const proto::U30852& config);
    void syncTreasureConfig(const proto::U30853& config);
    void syncIntegralConfig(const proto::U30854& config);
    void syncSnowBossConfig(const proto::U30857& config);
    void syncCrossCostData(const proto::U30859& rewards);
    void syncHongBaoData(const proto::U30860& config);
    void syncTurnTableCfgData(const proto::U30861& config);
    void syncConfig(const proto::U30891& config);

    OperateActivityModel _model;
    std::unique_ptr<OperateActivityEffectControl> _effectCtrl;
    /// The group buttons' rows, by group, from the first time that an event of the group made one.
    std::map<int, config::ActivityGroup> _btnGroup;
    std::optional<sys::TimerId> _checkTimeId;
    util::TapGuard _drawTaps;
};

/// Registers the hall: `const OperateHallRegistration<OperateActivityHallView> kHall;` in its source. The newest
/// registration counts.
template <class View>
struct OperateHallRegistration : sys::Registration<OperateActivityCtrl::Hall> {
    OperateHallRegistration()
        : Registration({
              .open = [](OperateActivityCtrl& ctrl, int group) { ctrl.view<View>().open(group); },
              .close = [](OperateActivityCtrl& ctrl) { ctrl.view<View>().close(); },
              .isOpen =
                  [](OperateActivityCtrl& ctrl) {
                      const View* shown = ctrl.shown<View>();
                      return shown != nullptr || ctrl.view<View>().isLoading();
                  },
          }) {}
};

}  // namespace game
