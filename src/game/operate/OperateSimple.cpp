#include "game/operate/OperateSimple.h"

#include "game/scene/livething/MainRole.h"

namespace game {

bool OperateCallBack::start() {
    if (_callback) _callback();
    return true;
}

bool OperateStand::start() {
    if (!MainRole::instance->canDoStand()) return false;
    MainRole::instance->doStand();
    return true;
}

bool OperateJump::start() {
    // The kinds of link are numbered as the kinds of jump are.
    MainRole::instance->doJump(_targetPos, static_cast<JumpAction>(_action));
    return true;
}

Progress OperateJump::update(float) {
    using enum LtStateType;
    const bool isInTheAir = MainRole::instance->isIn(JUMP_UP, JUMP_UP2, JUMP_DOWN, JUMP_FLY, DOUBLE_JUMP);
    return isInTheAir ? Progress::Running : Progress::Done;
}

}  // namespace game
