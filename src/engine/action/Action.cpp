/*
 * Moves a run on by one frame, starting its action just before the first seek and ending the run
 * after the last seek or an error.
 */
#include "engine/action/Action.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"

namespace engine {

void ActionRun::advance(float dt) {
    if (_over) return;
    _time = std::min(_time + dt, _action->getDuration());
    const bool completed = guarded([this] {
        if (!std::exchange(_started, true)) _action->start(*this);
        _action->seek(*this, _time);
    });
    if (!completed || _time >= _action->getDuration()) stop();
}

}  // namespace engine
