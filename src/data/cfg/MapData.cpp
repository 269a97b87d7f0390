/*
 * Declares the map tables and checks them: rows look up the maps, effects, monsters and NPCs that
 * they name, and the table-wide check compares keys.
 */
#include "data/cfg/MapData.h"

#include "data/cfg/EffectData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/NpcData.h"
#include "data/table/Table.h"

namespace config {

const MapTables& MapData = declareTable<MapTables>("MapData");

void TransferPoint::checkReferences() const {
    refer("map_id", MapData.scene, map_id);
}

void SmallMapRow::checkReferences() const {
    for (const Mark& mark : npc) refer("npc", NpcData.npc, mark.id);
    for (const Mark& mark : monster_point) refer("monster_point", MonData.monster, mark.id);
}

void NpcPlacement::checkReferences() const {
    refer("npc_id", NpcData.npc, npc_id);
}

void SceneEffect::checkReferences() const {
    refer("eff_id", EffectData.effect, eff_id);
}

void JumpLink::checkReferences() const {
    refer("map_id", MapData.scene, map_id);
    // Model 0 means no effect, so only a set model is looked up.
    referIfSet("model", EffectData.effect, model);
}

void MapTables::checkReferences() const {
    keysAre(scene, "id", &SceneRow::id);
    // One direction only: a small map needs its scene, but a scene may have no small map.
    referKeys(smallMap, scene);
    keysAre(smallMap, "id", &SmallMapRow::id);
    // Placements and effects carry no map id of their own, so the key alone ties them to a scene.
    referKeys(npc, scene);
    referKeys(effect, scene);
    referKeys(jumppos, scene);
}

}  // namespace config
