// Automatic battle in the towers: it kills any enemy, returns to the layer's hang point, and on the top layer gathers
// the prize that lies there.

#include "game/asura/AsuraCtrl.h"
#include "game/operate/OperateFindWay.h"
#include "game/operate/OperateGather.h"
#include "game/operate/OperateKillMonster.h"
#include "game/operate/hang/OperateHang.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "game/tower/TowerCtrl.h"

namespace game {
namespace {

constexpr Vec2 kDefaultHangPos{2000, 1500};
constexpr int kPrizeBaseId = 31004;
// Pixels from the hang point.
constexpr float kGatherRange = 120;
constexpr float kStrayRange = 100;

/// The model of the tower that the role is in.
const TowerModel& towerHere() {
    const bool isCross = MapCtl::instance->isMapType(SceneType::CROSS_TOWER);
    return isCross ? AsuraCtrl::instance->getModel() : TowerCtrl::instance->getModel();
}

Vec2 findHangPos() {
    const TowerModel& tower = towerHere();
    const config::TowerLayer* const layer =
        tower.getTowerInfo() ? tower.getLayerCfg(tower.getTowerInfo()->cell) : nullptr;
    return layer ? Vec2(layer->way_finding_pos) : kDefaultHangPos;
}

class OperateHangTower final : public OperateParent {
public:
    explicit OperateHangTower(const HangOrder&) {}

private:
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
        if (!towerHere().isInMaxLayer() || distanceToHangPos() > kGatherRange) return false;
        const int prize = LivethingCtl::instance->searchGather(kPrizeBaseId);
        if (prize == 0 || hasJustGathered()) return false;
        _curOperate.run<OperateGatherBase>(prize);
        return true;
    }

    float distanceToHangPos() const { return MainRole::instance->getPixelPos().distance(_guajiPos); }

    Vec2 _guajiPos;
    bool _isWalking = false;
};

const HangRegistration<OperateHangTower> kOperateHangTowerVariant{SceneType::TOWER, SceneType::CROSS_TOWER};

}  // namespace
}  // namespace game
