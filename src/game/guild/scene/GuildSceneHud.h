// How the main screen looks in the guild activities' maps: which of its parts give way to the scene, and the skill bar
// folded out in place of the function menu. The guild map and the war's maps are fitted by their controllers after
// each map load; the battle's scene logic hides what it hides on every opening of the main screen.
#pragma once

#include "data/cfg/MapData.h"

namespace game::guild_scene {

/// Fits the open main screen to a guild activity's map of this type: true when the type is one, false (and nothing
/// done) for any other. The parts come back with `Hud::showAllUI`.
bool fitHud(config::SceneType type);

}  // namespace game::guild_scene
