/*
 * Keeps the hang flag of OperateCtl set from start() to quit(), and passes the fighting to a
 * variant picked by the map's type. OperateHang hands on its variant's progress, whereas
 * OperateHangNormal ignores how a fight ends and keeps running.
 */
#include "game/operate/hang/OperateHang.h"

#include "game/operate/OperateCtl.h"
#include "game/operate/OperateKillMonster.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

engine::Owned<Operate> makeVariant(const HangOrder& order) {
    const config::SceneRow* const map = MapCtl::instance->curMapInfo();
    // A map without a row and a type without a registered variant both end in OperateHangNormal.
    if (const HangVariant* variant = map ? sys::Registry<HangVariant>::find(map->type) : nullptr) {
        return variant->make(order);
    }
    return engine::make<OperateHangNormal>(order);
}

}  // namespace

bool OperateHang::start() {
    OperateCtl::instance->setHang(true);
    return true;
}

Progress OperateHang::update(float dt) {
    if (_curOperate) return _curOperate.update(dt);
    // The variant is picked in an update, not in start(), and is not picked again while it is
    // current.
    return _curOperate.run(makeVariant(_order)) ? Progress::Running : Progress::Failed;
}

void OperateHang::quit() {
    OperateCtl::instance->setHang(false);
}

Progress OperateHangNormal::update(float dt) {
    if (_curOperate) {
        _curOperate.update(dt);
    } else {
        _curOperate.run<OperateKillMonster>(_target);
    }
    return Progress::Running;
}

}  // namespace game
