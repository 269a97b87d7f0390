/*
 * Holds one table of task callbacks, filled by a registration and emptied by its destructor, and
 * routes the queries through it.
 */
#include "game/scene/livething/SceneTasks.h"

namespace game {
namespace {

// A function-local static is built on first use, so a namespace-scope registration in another
// source file can fill it during static initialisation.
SceneTaskHooks& sceneTaskHooks() {
    static SceneTaskHooks hooks;
    return hooks;
}

}  // namespace

SceneTaskRegistration::SceneTaskRegistration(const SceneTaskHooks& hooks) {
    sceneTaskHooks() = hooks;
}

SceneTaskRegistration::~SceneTaskRegistration() {
    sceneTaskHooks() = {};
}

int SceneTasks::mainTaskId() {
    const auto ask = sceneTaskHooks().mainTaskId;
    return ask ? ask() : 0;
}

bool SceneTasks::npcHasTask(int npcId) {
    const auto ask = sceneTaskHooks().npcHasTask;
    return ask && ask(npcId);
}

}  // namespace game
