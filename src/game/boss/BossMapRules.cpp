// The rules of the boss maps: where automatic battle waits, which is where the boss that the role came for appears,
// and on some maps that nothing can be harmed without the map's token.

#include "data/cfg/BelongBossData.h"
#include "data/cfg/LevBossData.h"
#include "data/cfg/WorldBossData.h"
#include "game/boss/BossMainCtrl.h"
#include "game/scene/livething/MapRules.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

// A missing row becomes no position instead of a null dereference.
template <class Row>
std::optional<engine::Vec2> bossPosOf(const Row* boss) {
    return boss ? std::optional<engine::Vec2>(boss->pos) : std::nullopt;
}

// The realm picks the information record and the caller picks the table, so the two must name the
// same realm. A boss on floor 1 with id 4 is looked up as "1_4".
std::optional<engine::Vec2> realmBossPos(const config::BelongBossTables::Realm& bosses, SceneType realm) {
    const auto boss = BossMainCtrl::instance->getRealmBossInfo(realm);
    return boss ? bossPosOf(bosses.find(fmt::format("{}_{}", boss->floor, boss->id))) : std::nullopt;
}

std::optional<engine::Vec2> bossHangPos(SceneType type) {
    using enum SceneType;
    // The current boss id is 0 until a damage ranking has come, and the lookup then runs with 0.
    // Rank and world bosses share that id but have separate tables, so the scene type has to
    // choose the table.
    switch (type) {
        case RANK_BOSS:
        case GUIDE_RANK_BOSS: return bossPosOf(config::LevBossData.DATA1.find(BossMainCtrl::instance->getCurBossId()));
        case WORLD_BOSS: return bossPosOf(config::WorldBossData.DATA1.find(BossMainCtrl::instance->getCurBossId()));
        case MIJING_BOSS: return realmBossPos(config::BelongBossData.DATA1, type);
        case MOJING_BOSS: return realmBossPos(config::BelongBossData.DATA2, type);
        case HUANJING_BOSS: return realmBossPos(config::BelongBossData.DATA3, type);
        default: return std::nullopt;
    }
}

// The count starts at 0, so the role counts as lacking the token until a count has been stored.
bool lacksMijingToken() {
    return BossMainCtrl::instance->getMijingToken() == 0;
}
// This count is optional, and an empty optional does not equal 0: before the server has sent it
// the answer is false, unlike for the other two tokens. A stored 0 gives true, a stored 2 false.
bool lacksWorldBossToken() {
    return BossMainCtrl::instance->getWorldBossToken() == 0;
}
bool lacksHuanjingToken() {
    return BossMainCtrl::instance->getHuanjingToken() == 0;
}

// These maps set a waiting place only, with no token condition on harming monsters.
const MapRulesRegistration kBossHangMapRules({SceneType::RANK_BOSS, SceneType::GUIDE_RANK_BOSS, SceneType::MOJING_BOSS},
                                             {.hangPos = &bossHangPos});
// The token maps are registered one by one because each needs its own check, while the waiting
// place comes from the same function. The checks are passed as functions, so a token count that
// changes during the stay is seen at the next call.
const MapRulesRegistration kMijingBossMapRules({SceneType::MIJING_BOSS},
                                               {.sparesMonsters = &lacksMijingToken, .hangPos = &bossHangPos});
const MapRulesRegistration kWorldBossMapRules({SceneType::WORLD_BOSS},
                                              {.sparesMonsters = &lacksWorldBossToken, .hangPos = &bossHangPos});
const MapRulesRegistration kHuanjingBossMapRules({SceneType::HUANJING_BOSS},
                                                 {.sparesMonsters = &lacksHuanjingToken, .hangPos = &bossHangPos});

}  // namespace
}  // namespace game
