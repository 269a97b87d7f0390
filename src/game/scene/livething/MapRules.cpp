/*
 * Answers questions about a map's special rules by looking up the newest registration for its
 * scene type. Three of them concern the current map, and a missing scene, registration or callback
 * gives false.
 */
#include "game/scene/livething/MapRules.h"

#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

/// What the current map's kind registered; null for the plain kinds and before the first map.
const MapKindRules* currentMapRules() {
    const config::SceneRow* scene = MapCtl::instance->curMapInfo();
    if (!scene) return nullptr;
    const MapKindRulesEntry* found = sys::Registry<MapKindRulesEntry>::findLatest(scene->type);
    return found ? &found->rules : nullptr;
}

}  // namespace

// Takes the type from the caller, so it can be asked about a map other than the current one.
MapRules::HangPosFinder MapRules::hangPosFinder(config::SceneType type) {
    const MapKindRulesEntry* found = sys::Registry<MapKindRulesEntry>::findLatest(type);
    return found ? found->rules.hangPos : nullptr;
}

bool MapRules::sparesMonsters() {
    const MapKindRules* rules = currentMapRules();
    return rules && rules->sparesMonsters && rules->sparesMonsters();
}

bool MapRules::landsAtOnce() {
    const MapKindRules* rules = currentMapRules();
    return rules && rules->landsAtOnce;
}

bool MapRules::holdsEntryLock() {
    const MapKindRules* rules = currentMapRules();
    // The callback is optional and is asked anew on each call, so its answer may change while the
    // map stays the same.
    return rules && rules->holdsEntryLock && rules->holdsEntryLock();
}

}  // namespace game
