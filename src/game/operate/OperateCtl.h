// The main role's action queue.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"

namespace game {

class OperateCtl final : public BaseCtrl<OperateCtl> {
public:
    /// Quits and drops the running operation, if any.
    void clearOperate();
    /// Walks to a pixel of the current map.
    void doFindWay(engine::Vec2 target);
    /// Walks to a gatherable and gathers it.
    void doGather(int objId);
    /// Whether automatic battle runs.
    bool isHang() const;
    void stopHang();
    void doAttackMonster(int objId);
    void doHang();
    bool isFindingWay() const;
    void doFindWayToScenePos(int mapId, engine::Vec2 pos, bool useFlyShoes, std::function<void()> callback,
                             bool isFlyShoesCB);

    /// When a tap on the ground last warned that another would stop the automatic action.
    std::optional<double> getLastTouchTime() const { return _lastTouchTime; }
    void setLastTouchTime(std::optional<double> time) { _lastTouchTime = time; }

private:
    std::optional<double> _lastTouchTime;
};

}  // namespace game
