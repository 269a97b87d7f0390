/*
 * Drives the queued steps one at a time, taking the next from the front once the present one is
 * done.
 */
#include "game/operate/OperateSequence.h"

namespace game {

Progress OperateSequence::update(float dt) {
    // Having no step yet counts as done, which is how the first update starts the first step.
    const Progress progress = _curOperate ? _curOperate.update(dt) : Progress::Done;
    return progress == Progress::Done ? startNext() : progress;
}

Progress OperateSequence::startNext() {
    if (_sequence.empty()) return Progress::Done;
    engine::Owned<Operate> step = std::move(_sequence.front());
    _sequence.pop_front();
    return _curOperate.run(std::move(step)) ? Progress::Running : Progress::Failed;
}

}  // namespace game
