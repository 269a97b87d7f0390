/*
 * Carries an operation through its life in a slot: `run` starts it, `update` steps it, and letting
 * go of it leads to `onRetire` and so to `quit`. Since a start or a step may replace the
 * operation, the slot checks that it still holds the same one before clearing.
 */
#include "game/operate/Operate.h"

#include "game/scene/livething/MainRole.h"

namespace game {

void Operate::onRetire() {
    Scoped::onRetire();
    // The mark is set before `start` is called, so an operation whose start fails or throws is
    // quit too.
    if (_hasStarted) quit();
}

bool OperateSlot::run(engine::Owned<Operate> operation) {
    while (_operation) clear();
    // Tested after clearing, because the old operation's `quit` may itself close the slot.
    if (_isClosed || !MainRole::instance) return false;

    // In the slot before it starts, so that whatever its start sets off can replace it.
    Operate& started = *operation;
    _operation = std::move(operation);
    started._hasStarted = true;
    try {
        if (started.start()) return true;
    } catch (...) {
        if (holds(started)) clear();
        throw;
    }
    if (holds(started)) clear();
    return false;
}

Progress OperateSlot::update(float dt) {
    if (!_operation) return Progress::Failed;

    Operate& stepped = *_operation;
    try {
        const Progress progress = stepped.update(dt);
        // A replaced operation's result is dropped and Running is reported, so the caller does not
        // take the new operation for finished.
        if (progress == Progress::Running || !holds(stepped)) return Progress::Running;
        clear();
        return progress;
    } catch (...) {
        if (holds(stepped)) clear();
        throw;
    }
}

void OperateSlot::close() {
    _isClosed = true;
    clear();
}

void OperateParent::onRetire() {
    // Closed rather than cleared, so the parent's own `quit` cannot start another child.
    _curOperate.close();
    Operate::onRetire();
}

}  // namespace game
