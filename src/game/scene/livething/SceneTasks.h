// What the scene's figures show of the player's tasks: the mark over an NPC with a task for the player, and the looks
// that the current main task lends the player's own figure. The task feature answers from its source file:
//
//     const SceneTaskRegistration kSceneTasks({.mainTaskId = &mainTaskId, .npcHasTask = &npcHasTask});
//
// Without a registration there is no task to show.
#pragma once

namespace game {

struct SceneTaskHooks {
    /// The main task that can be done now; 0 for none.
    int (*mainTaskId)() = nullptr;
    /// Whether the NPC, by its row, has a task to give or take.
    bool (*npcHasTask)(int npcId) = nullptr;
};

struct SceneTaskRegistration {
    explicit SceneTaskRegistration(const SceneTaskHooks& hooks);
    ~SceneTaskRegistration();
    SceneTaskRegistration(const SceneTaskRegistration&) = delete;
    SceneTaskRegistration& operator=(const SceneTaskRegistration&) = delete;
};

namespace SceneTasks {

int mainTaskId();
bool npcHasTask(int npcId);

}  // namespace SceneTasks
}  // namespace game
