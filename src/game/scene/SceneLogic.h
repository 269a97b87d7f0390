// Chooses the behaviour of a scene by its type. A kind of map that does something of its own registers its logic from
// the feature's source file:
//
//     const SceneLogicRegistration<ArenaSceneLogic> kArenaSceneLogic{config::SceneType::ARENA};
//
// A registration counts for as long as it lives; every other kind of map gets the logic that does nothing.
#pragma once

#include <initializer_list>
#include <source_location>
#include <vector>

#include "data/cfg/MapData.h"
#include "engine/base/Object.h"
#include "sys/Registry.h"

namespace game {
class BaseSceneLogic;
}

namespace game::SceneLogic {

using MakeLogic = engine::Owned<BaseSceneLogic> (*)();

engine::Owned<BaseSceneLogic> create(config::SceneType type);

}  // namespace game::SceneLogic

namespace game {

struct SceneLogicMaker {
    std::vector<config::SceneType> keys;
    SceneLogic::MakeLogic make;
};

/// The newest registration of a kind counts.
template <class Logic>
struct SceneLogicRegistration : sys::Registration<SceneLogicMaker> {
    SceneLogicRegistration(std::initializer_list<config::SceneType> types,
                           std::source_location where = std::source_location::current())
        : Registration(where, std::vector<config::SceneType>(types), &makeLogic) {}

private:
    static engine::Owned<BaseSceneLogic> makeLogic() { return engine::make<Logic>(); }
};

}  // namespace game
