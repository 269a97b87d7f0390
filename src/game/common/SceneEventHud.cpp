/*
 * Fits the main screen to the current map: `refit` finds the map's row and either enters the event
 * or leaves it. Two flags carry the state between calls, one for the event's views and one for the
 * main screen, because the two can end on different maps. With no map or no row nothing changes.
 */
#include "game/common/SceneEventHud.h"

#include <utility>

#include "game/GameEvent.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/map/MapCtl.h"
#include "sys/Scope.h"

namespace game {

SceneEventHud::SceneEventHud(sys::Scope& scope, SceneEventHudParts parts) : _parts(std::move(parts)) {
    scope.listen(GameEvent::MAIN_UI_IS_OPEN, [this] { refit(); });
}

std::function<bool(const config::SceneRow&)> SceneEventHud::ofType(config::SceneType type) {
    return [type](const config::SceneRow& map) { return map.type == type; };
}

std::function<bool(const config::SceneRow&)> SceneEventHud::ofMap(int mapId) {
    return [mapId](const config::SceneRow& map) { return map.id == mapId; };
}

void SceneEventHud::refit() {
    if (_parts.onlyInPlay && !(GameState::instance && GameState::instance->isIn(GameState::State::PLAY))) return;
    if (!MapCtl::instance) return;
    const config::SceneRow* map = config::MapData.scene.find(MapCtl::instance->curId());
    if (!map) return;
    if (_parts.isOwnMap && _parts.isOwnMap(*map)) return enter();
    leave(*map);
}

// Runs at every refit on the event's own map, not just the first, so the `enter` callback has to
// bear repeated calls.
void SceneEventHud::enter() {
    _inside = true;
    _hudTaken = true;
    if (_parts.stopsAction) ActionQueue::clearOperate();
    for (const HudSlot slot : _parts.hidden) Hud::hideUI({slot});
    if (_parts.showsSkillBar) Hud::showSkillPanel();
    if (_parts.enter) _parts.enter();
}

// Another event's map straight after this one's would otherwise show both panels over each other.
void SceneEventHud::leave(const config::SceneRow& map) {
    const bool fieldMap = map.type == config::SceneType::NORMAL;
    const bool everyFieldMap = fieldMap && _parts.leaving == SceneEventLeaving::EveryFieldMap;
    // The exchange stands first so that the flag is cleared even when `everyFieldMap` alone would
    // decide.
    if ((std::exchange(_inside, false) || everyFieldMap) && _parts.leave) _parts.leave();
    // Elsewhere the scene's own logic arranges the main screen.
    if (!fieldMap) return;
    // On the way from the event's map through a dungeon to a field map, the flag outlasts the
    // dungeon and the main screen returns here.
    if ((std::exchange(_hudTaken, false) || everyFieldMap) && _parts.restoresHud) Hud::showAllUI();
}

void SceneEventPanel::init() {
    setLayer(sys::LayerManager::instance->getMainUILayer());
    _uiOrder = 1;
}

}  // namespace game
