// Chooses the behaviour of a scene by its type. A kind of map that does something of its own registers its logic from
// the feature's source file:
//
//     const SceneLogicRegistration<ArenaSceneLogic> kArenaSceneLogic{config::SceneType::ARENA};
//
// A registration counts for as long as it lives; every other kind of map gets the logic that does nothing.
#pragma once

#include <initializer_list>

#include "data/cfg/MapData.h"
#include "engine/base/Object.h"

namespace game {
class BaseSceneLogic;
}

namespace game::SceneLogic {

using MakeLogic = engine::Owned<BaseSceneLogic> (*)();

engine::Owned<BaseSceneLogic> create(config::SceneType type);

void registerLogic(std::initializer_list<config::SceneType> types, MakeLogic make, const void* owner);
void unregisterLogic(const void* owner);

}  // namespace game::SceneLogic

namespace game {

template <class Logic>
struct SceneLogicRegistration {
    SceneLogicRegistration(std::initializer_list<config::SceneType> types) {
        SceneLogic::registerLogic(types, &make, this);
    }
    ~SceneLogicRegistration() { SceneLogic::unregisterLogic(this); }
    SceneLogicRegistration(const SceneLogicRegistration&) = delete;
    SceneLogicRegistration& operator=(const SceneLogicRegistration&) = delete;

private:
    static engine::Owned<BaseSceneLogic> make() { return engine::make<Logic>(); }
};

}  // namespace game
