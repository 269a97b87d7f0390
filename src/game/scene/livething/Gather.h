// Something to gather: a task's object, a box, a feast table, or a tower buff that is taken by coming near.
#pragma once

#include "data/cfg/MonData.h"
#include "game/scene/livething/LivethingObj.h"

namespace game {

class Gather final : public LivethingObj {
public:
    /// Throws when the record's `base_id` has no row.
    explicit Gather(ObjVoPtr vo);

    void init() override;
    void loop(float dt, double ct) override;
    Vec2 layout() override { return layoutLabels(); }
    void clickCallBack() override;
    void playStateAnim(StateAnim request = {}) override;
    void doStand(bool force = false) override;
    /// Only a feast table has a title, which its loop keeps.
    void updateTitle() override {}
    void updateZOrder(std::optional<int> zOrder = {}) override;

    bool isTowerGather() const;
    bool isTreasureGather() const { return _vo->stype == ObjeSmallType::TREASURE_BOX; }
    bool isFeastTable() const { return _vo->stype == ObjeSmallType::FEAST_TABLE; }

private:
    void initStateMachine() override;
    void addTouchLayer() override;
    void checkTowerBuff(double ct);
    int getFeastTitle() const;

    const config::MonsterRow& _row;
    bool _isReqGather = false;
    double _lastCheckTime = 0;
};

}  // namespace game
