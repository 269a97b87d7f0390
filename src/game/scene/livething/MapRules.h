// What a kind of map changes in the rules of the scene's figures. The feature whose map it is registers them from its
// source file, by scene type:
//
//     const MapRulesRegistration kLadderMapRules({SceneType::LADDER}, {.landsAtOnce = true, .holdsEntryLock = &held});
//
// A registration counts for as long as it lives; every other kind of map keeps the plain rules.
#pragma once

#include <initializer_list>
#include <optional>
#include <source_location>
#include <vector>

#include "engine/base/Geometry.h"
#include "sys/Registry.h"

namespace config {
enum class SceneType;
}

namespace game {

struct MapKindRules {
    /// Whether the monsters cannot be harmed now, as on a boss map without the token that it asks for.
    bool (*sparesMonsters)() = nullptr;
    /// The player's figure stands as it comes onto the map, without falling in.
    bool landsAtOnce = false;
    /// Whether the scene stays locked after the player's figure has come onto the map.
    bool (*holdsEntryLock)() = nullptr;
    /// Where automatic battle waits for the next monster, from the feature that knows the place; none while the place
    /// is not known.
    std::optional<engine::Vec2> (*hangPos)(config::SceneType type) = nullptr;
};

struct MapKindRulesEntry {
    std::vector<config::SceneType> keys;
    MapKindRules rules;
};

/// The newest registration of a kind counts.
struct MapRulesRegistration : sys::Registration<MapKindRulesEntry> {
    MapRulesRegistration(std::initializer_list<config::SceneType> types, const MapKindRules& rules,
                         std::source_location where = std::source_location::current())
        : Registration(where, std::vector<config::SceneType>(types), rules) {}
};

namespace MapRules {

// The current map's rules; the plain ones on a kind that registered none, and before the first map.
bool sparesMonsters();
bool landsAtOnce();
bool holdsEntryLock();

using HangPosFinder = std::optional<engine::Vec2> (*)(config::SceneType type);
/// The place where automatic battle waits on a map of this kind; null where the kind names none.
HangPosFinder hangPosFinder(config::SceneType type);

}  // namespace MapRules
}  // namespace game
