/*
 * Makes a scene's logic from the latest registration for its type, or a plain BaseSceneLogic
 * without one.
 */
#include "game/scene/SceneLogic.h"

#include "game/scene/logic/BaseSceneLogic.h"

namespace game::SceneLogic {

engine::Owned<BaseSceneLogic> create(config::SceneType type) {
    if (const SceneLogicMaker* found = sys::Registry<SceneLogicMaker>::findLatest(type)) return found->make();
    return engine::make<BaseSceneLogic>();
}

}  // namespace game::SceneLogic
