#include "game/scene/SceneLogic.h"

#include "game/scene/logic/ArenaSceneLogic.h"
#include "game/scene/logic/GuildBattleSceneLogic.h"
#include "game/scene/logic/TowerSceneLogic.h"

namespace game::SceneLogic {

engine::Owned<BaseSceneLogic> create(config::SceneType type) {
    switch (type) {
        case config::SceneType::ARENA: return engine::make<ArenaSceneLogic>();
        case config::SceneType::TOWER: return engine::make<TowerSceneLogic>();
        case config::SceneType::CROSS_TOWER: return engine::make<AsuraSceneLogic>();
        case config::SceneType::GUILD_BATTLE: return engine::make<GuildBattleSceneLogic>();
        default: return engine::make<BaseSceneLogic>();
    }
}

}  // namespace game::SceneLogic
