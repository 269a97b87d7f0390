// Automatic battle in the towers: it kills any enemy, returns to the layer's hang point, and on the top layer gathers
// the prize that lies there. Each tower registers it for its own kind of map, with the controller that holds its model:
//
//     const HangRegistration<OperateHangTower<TowerCtrl>> kTowerHang{SceneType::TOWER};
#pragma once

#include "game/operate/OperateFindWay.h"
#include "game/operate/OperateGather.h"
#include "game/operate/OperateKillMonster.h"
#include "game/operate/hang/OperateHang.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "game/tower/TowerModel.h"

namespace game {

template <class Tower>
class OperateHangTower final : public OperateParent {
public:
    explicit OperateHangTower(const HangOrder&) {}

private:
    static constexpr Vec2 kDefaultHangPos{2000, 1500};
    static constexpr int kPrizeBaseId = 31004;
    // Pixels from the hang point.
    static constexpr float kGatherRange = 120;
    static constexpr float kStrayRange = 100;

    static const TowerModel& tower() { return Tower::instance->getModel(); }

    static Vec2 findHangPos() {
        const TowerModel& model = tower();
        const config::TowerLayer* const layer =
            model.getTowerInfo() ? model.getLayerCfg(model.getTowerInfo()->cell) : nullptr;
        return layer ? Vec2(layer->way_finding_pos) : kDefaultHangPos;
    }

    bool start() override {
        _guajiPos = findHangPos();
        return true;
    }

    Progress update(float dt) override {
        if (_curOperate) {
            if (_curOperate.update(dt) != Progress::Running) _isWalking = false;
            if (_isWalking && findWork()) _isWalking = false;
        } else if (!findWork() && distanceToHangPos() > kStrayRange) {
            _isWalking = _curOperate.run<OperateFindWayBase>(_guajiPos);
        }
        return Progress::Running;
    }

    /// Begins to fight or to gather; false when there is nothing of the kind to do.
    bool findWork() {
        if (LivethingCtl::instance->searchEnemy()) {
            _curOperate.run<OperateKillMonster>();
            return true;
        }
        if (!tower().isInMaxLayer() || distanceToHangPos() > kGatherRange) return false;
        const int prize = LivethingCtl::instance->searchGather(kPrizeBaseId);
        if (prize == 0 || hasJustGathered()) return false;
        _curOperate.run<OperateGatherBase>(prize);
        return true;
    }

    float distanceToHangPos() const { return MainRole::instance->getPixelPos().distance(_guajiPos); }

    Vec2 _guajiPos;
    bool _isWalking = false;
};

}  // namespace game
