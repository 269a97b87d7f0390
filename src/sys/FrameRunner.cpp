/*
 * Publishes the frame's times in the globals first, so that loopers can read them, then calls each
 * looper in turn.
 */
#include "sys/FrameRunner.h"

#include <algorithm>

#include "sys/Globals.h"
#include "util/ScriptProfiler.h"

namespace sys {

Looper::~Looper() {
    // Erases every occurrence, since an object may have joined twice.
    if (FrameRunner::instance) std::erase(FrameRunner::instance->_objects, this);
}

void FrameRunner::remove(Looper& object) {
    if (const auto found = std::ranges::find(_objects, &object); found != _objects.end()) _objects.erase(found);
}

void FrameRunner::loop(float dt, double ct) {
    PROFILE_SCOPE();
    game::globals.dt = dt;
    game::globals.ct = ct;
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->loop(dt, ct);
}

}  // namespace sys
