// Chooses the behaviour of a scene by its type.
#pragma once

#include "data/cfg/MapData.h"
#include "engine/base/Object.h"

namespace game {
class BaseSceneLogic;
}

namespace game::SceneLogic {

engine::Owned<BaseSceneLogic> create(config::SceneType type);

}  // namespace game::SceneLogic
