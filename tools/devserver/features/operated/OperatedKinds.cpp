/*
 * Finds an event through the kind that its id belongs to, or gathers the ids of every kind's
 * events.
 */
#include "devserver/features/operated/OperatedKinds.h"

#include <algorithm>

namespace devserver {

const proto::U30891* OperatedKinds::findEvent(uint32_t actId) {
    const OperatedKind* kind = find(typeOfEvent(actId));
    if (!kind) return nullptr;
    const auto found = std::ranges::find(kind->events, actId, &proto::U30891::act_id);
    // The pointer leads into the kind's own vector, so changing that vector can invalidate it.
    return found == kind->events.end() ? nullptr : &*found;
}

std::vector<uint32_t> OperatedKinds::allEvents() {
    std::vector<uint32_t> ids;
    for (const auto& [type, kind] : kinds()) {
        for (const proto::U30891& event : kind.events) ids.push_back(event.act_id);
    }
    return ids;
}

}  // namespace devserver
