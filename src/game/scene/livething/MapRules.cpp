#include "game/scene/livething/MapRules.h"

#include <map>

#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

struct RegisteredMapRules {
    MapKindRules rules;
    const MapRulesRegistration* owner = nullptr;
};

std::map<SceneType, RegisteredMapRules>& registeredMapRules() {
    static std::map<SceneType, RegisteredMapRules> rules;
    return rules;
}

/// What the current map's kind registered; null for the plain kinds and before the first map.
const MapKindRules* currentMapRules() {
    const config::SceneRow* scene = MapCtl::instance->curMapInfo();
    if (!scene) return nullptr;
    const auto found = registeredMapRules().find(scene->type);
    return found == registeredMapRules().end() ? nullptr : &found->second.rules;
}

}  // namespace

MapRulesRegistration::MapRulesRegistration(std::initializer_list<SceneType> types, const MapKindRules& rules) {
    for (const SceneType type : types) registeredMapRules().insert_or_assign(type, RegisteredMapRules{rules, this});
}

MapRulesRegistration::~MapRulesRegistration() {
    std::erase_if(registeredMapRules(), [this](const auto& entry) { return entry.second.owner == this; });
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
    return rules && rules->holdsEntryLock && rules->holdsEntryLock();
}

}  // namespace game
