/*
 * Marks cancelled callbacks and erases them only after the loop over the entries, so one may
 * unschedule itself while running.
 */
#include "engine/app/Scheduler.h"

#include "engine/base/Error.h"

namespace engine {

Scheduler::Id Scheduler::schedule(std::function<void(float)> callback) {
    _entries.push_back({++_lastId, std::move(callback)});
    return _lastId;
}

void Scheduler::unschedule(Id id) {
    for (Entry& entry : _entries) entry.cancelled |= entry.id == id;
}

void Scheduler::tick(float dt) {
    _deltaTime = dt;
    // Callbacks scheduled during the loop join the same list with higher ids and so wait for the
    // next tick.
    const Id newest = _lastId;
    for (const Entry& entry : _entries) {
        if (entry.id <= newest && !entry.cancelled) guarded([&] { entry.callback(dt); });
    }
    _entries.remove_if([](const Entry& entry) { return entry.cancelled; });
}

}  // namespace engine
