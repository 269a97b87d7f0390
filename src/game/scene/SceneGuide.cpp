/*
 * Passes each question on to the newest registered set of calls, and gives a neutral answer when
 * no set lives or its call was left null.
 */
#include "game/scene/SceneGuide.h"

namespace game {
namespace {

/// The newest registration; null while none lives.
const SceneGuideCalls* sceneGuide() {
    return sys::Registry<SceneGuideCalls>::newest();
}

}  // namespace

bool SceneGuide::isCreateRole() {
    const SceneGuideCalls* guide = sceneGuide();
    return guide && guide->isCreateRole && guide->isCreateRole();
}

std::optional<int> SceneGuide::takePreSkill() {
    const SceneGuideCalls* guide = sceneGuide();
    return guide && guide->takePreSkill ? guide->takePreSkill() : std::nullopt;
}

}  // namespace game
