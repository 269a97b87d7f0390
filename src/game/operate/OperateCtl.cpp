#include "game/operate/OperateCtl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<OperateCtl> kModule("operate");

}  // namespace

void OperateCtl::clearOperate() {
    notBuilt("OperateCtl::clearOperate");
}

void OperateCtl::doFindWay(engine::Vec2) {
    notBuilt("OperateCtl::doFindWay");
}

void OperateCtl::doGather(int) {
    notBuilt("OperateCtl::doGather");
}

bool OperateCtl::isHang() const {
    notBuilt("OperateCtl::isHang");
    return false;
}

void OperateCtl::stopHang() {
    notBuilt("OperateCtl::stopHang");
}

void OperateCtl::doAttackMonster(int) {
    notBuilt("OperateCtl::doAttackMonster");
}

void OperateCtl::doHang() {
    notBuilt("OperateCtl::doHang");
}

bool OperateCtl::isFindingWay() const {
    notBuilt("OperateCtl::isFindingWay");
    return false;
}

void OperateCtl::doFindWayToScenePos(int, engine::Vec2, bool, std::function<void()>, bool) {
    notBuilt("OperateCtl::doFindWayToScenePos");
}

}  // namespace game
