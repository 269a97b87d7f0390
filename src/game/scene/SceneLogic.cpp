#include "game/scene/SceneLogic.h"

#include <map>
#include <utility>

#include "game/scene/logic/BaseSceneLogic.h"

namespace game::SceneLogic {
namespace {

struct RegisteredLogic {
    MakeLogic make = nullptr;
    const void* owner = nullptr;
};

std::map<config::SceneType, RegisteredLogic>& registeredLogics() {
    static std::map<config::SceneType, RegisteredLogic> logics;
    return logics;
}

}  // namespace

engine::Owned<BaseSceneLogic> create(config::SceneType type) {
    const auto& logics = registeredLogics();
    if (const auto found = logics.find(type); found != logics.end()) return found->second.make();
    return engine::make<BaseSceneLogic>();
}

void registerLogic(std::initializer_list<config::SceneType> types, MakeLogic make, const void* owner) {
    for (const config::SceneType type : types) registeredLogics().insert_or_assign(type, RegisteredLogic{make, owner});
}

void unregisterLogic(const void* owner) {
    std::erase_if(registeredLogics(), [owner](const auto& entry) { return entry.second.owner == owner; });
}

}  // namespace game::SceneLogic
