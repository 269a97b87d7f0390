#include "game/operate/OperateMoveStraight.h"

#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"

namespace game {
namespace {

/// An attack and the drop into a scene end by themselves, so a move waits for them. The drop is told by its state as
/// well: a role created in this session counts as entered while it still drops, and a walk that goes on through a door
/// would otherwise fail at the arrival point.
bool isBusy(const MainRole& role) {
    return role.isAttack() || !role.isEnterScene() || role.isIn(LtStateType::ENTER);
}

}  // namespace

bool OperateMoveStraight::start() {
    if (!MainRole::instance->canDoMove()) return isBusy(*MainRole::instance);
    setOff();
    return true;
}

Progress OperateMoveStraight::update(float) {
    const MainRole& role = *MainRole::instance;
    if (!_isStart) {
        if (!isBusy(role)) setOff();
    } else if (role.isMove()) {
        reportCell();
    } else {
        return role.getGridPos() == GridPos::ofPixel(_move.targetPos) ? Progress::Done : Progress::Failed;
    }
    return Progress::Running;
}

void OperateMoveStraight::setOff() {
    MainRole& role = *MainRole::instance;
    _isStart = true;
    role.doMove({.target = _move.targetPos, .dir = _move.dir, .autoStop = _move.autoStop});
    if (role.getSpeed() <= 0) return;  // The walk was refused, so the server is not to hear of it.
    if (!_move.sendFlag) return reportCell();
    role.sendWalkPointBroadcast(_move.targetPos, _move.nextPoint);
    role.sendWalkPoint(_move.targetPos);
}

void OperateMoveStraight::reportCell() {
    MainRole& role = *MainRole::instance;
    const GridPos cell = role.getGridPos();
    if (std::exchange(OperateCtl::instance->_lastSendGrid, cell) == cell) return;
    // Other players hear of every second cell, the server of each.
    if (_moveGridNum++ % 2 == 0) role.sendWalkPointBroadcast(cell.center());
    role.sendWalkPoint(cell.center());
}

}  // namespace game
