// The action queue: everything that the client does with the player's figure on the player's behalf goes through here.
// There is no waiting line. A request replaces the running operation, unless it is refused. A walk to a point of
// another map asked while no role stands on a map, between two maps or before the first landing, waits for the landing.
//
// Positions are map pixels. The requests that return a flag are refused, with false, while the scene is locked.
#pragma once

#include <optional>

#include "data/map/GridPos.h"
#include "game/base/BaseCtrl.h"
#include "game/operate/Operate.h"
#include "game/operate/StraightMove.h"
#include "game/operate/hang/HangOrder.h"
#include "sys/FrameRunner.h"

namespace game {

class LivethingObj;

/// How far short of an NPC a walk to it ends, so that the role stands beside the NPC and not on it.
inline constexpr float kBesideNpc = 80;

class OperateCtl final : public BaseCtrl<OperateCtl>, private sys::Looper {
public:
    struct TravelOptions {
        std::optional<bool> useFlyShoes;  ///< Without a choice, the player's setting decides.
        std::function<void()> callback;   ///< On arrival.
        bool isFlyShoesCB = false;        ///< The walk stands in for a trip by fly shoes, and completes it.
        float gap = 0;                    ///< A walk ends this far short of the point, as `kBesideNpc`.
    };

    /// Runs an operation of any class; a feature with one of its own needs nothing else.
    template <class T, class... Args>
    void doOperate(Args&&... args) {
        _waiting.reset();
        _curOper.run<T>(std::forward<Args>(args)...);
    }
    void clearOperate() {
        _waiting.reset();
        _curOper.clear();
    }
    template <class T>
    void clearOperateByType() {
        if (_curOper.find<T>()) clearOperate();
    }
    bool isIdle() const { return !_curOper && !_waiting; }

    // Walking

    /// To a point of this map, by its jump links too. Refused for a blocked point.
    bool doFindWay(engine::Vec2 pos, std::function<void()> callback = {});
    /// To a near point, on foot.
    void doFindWayBase(engine::Vec2 pos);
    /// To a point of any map. Asked while no role stands on a map, the walk sets off from where the role lands.
    bool doFindWayToScenePos(int mapId, engine::Vec2 pos) { return doFindWayToScenePos(mapId, pos, TravelOptions{}); }
    bool doFindWayToScenePos(int mapId, engine::Vec2 pos, TravelOptions options);
    void doMoveStraight(const StraightMove& move);
    void doStand();
    /// Whether a walk of `doFindWayToScenePos` or of a task is under way, or waits for the landing.
    bool isFindingWay() const { return _isFindingWay || _waiting; }

    // Fighting

    /// Closes in on the target and casts. Refused while another such approach runs.
    bool doAttack(int skillId, int skillLv = 0);
    void doTanlentAttack(int skillId, int skillLv = 0);
    /// Fights the figure that the caller has just selected.
    void doAttackMonster(int objId);
    /// Fights until no such enemy is left.
    void doKillMonster(const WantedEnemy& target = {});
    /// The tutorial's fight: the player walks to `from` and aims at `to`.
    void doKillSpMonster(std::vector<engine::Handle<LivethingObj>> monsters, engine::Vec2 from, engine::Vec2 to);

    // Automatic battle

    bool doHang(const WantedEnemy& target = {}, const HangParams& params = {});
    /// Leaves any other operation running.
    void stopHang();
    bool isHang() const { return _isHang; }
    /// Whether it has run for so long that tasks no longer start by themselves.
    bool isHangNoTask() const;
    /// Lifts that limit for the rest of this automatic battle.
    void resetHangTime() { _hangTime.reset(); }

    // Errands

    bool doGather(int objId);
    bool doGather(Int64 rid);
    /// Also refused during an escort.
    bool doTask(int taskId, int64_t progress = 0);
    /// The task that is being run.
    std::optional<int> isTasking() const;
    bool doDouble(Int64 rid);
    bool doDoubleSteed(Int64 rid);

    /// When a tap on the ground last only warned that it would stop automatic battle or way finding.
    std::optional<double> getLastTouchTime() const { return _lastTouchTime; }
    void setLastTouchTime(std::optional<double> time) { _lastTouchTime = time; }

private:
    friend class OperateFindWayScenePos;
    friend class OperateHang;
    friend class OperateMoveStraight;

    void init() override { scope().runEveryFrame(*this); }
    void clean() override { _curOper.close(); }
    void loop(float dt, double ct) override;
    void setFindingWay(bool isFindingWay);
    void setHang(bool isHang);

    OperateSlot _curOper;
    engine::Owned<Operate> _waiting;  ///< The walk that starts once the role has landed.
    bool _isHang = false;
    bool _isFindingWay = false;
    std::optional<double> _hangTime;  ///< When automatic battle began.
    std::optional<double> _lastTouchTime;
    config::GridPos _lastSendGrid;  ///< The cell that the server heard of last, in whichever walk.
};

}  // namespace game
