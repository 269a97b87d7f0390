// Where automatic battle waits on the boss maps: where the boss that the role came for appears.

#include "data/cfg/BelongBossData.h"
#include "data/cfg/LevBossData.h"
#include "data/cfg/WorldBossData.h"
#include "game/boss/BossMainCtrl.h"
#include "game/operate/hang/OperateHang.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

// Passes a failed table lookup on as no position, so callers need no null check of their own.
template <class Row>
std::optional<engine::Vec2> bossPosOf(const Row* boss) {
    return boss ? std::optional<engine::Vec2>(boss->pos) : std::nullopt;
}

// Rows are keyed by floor and id joined with an underscore: floor 2, id 3 looks up "2_3". Until
// the realm's information has come there is no position.
std::optional<engine::Vec2> realmBossPos(const config::BelongBossTables::Realm& bosses, SceneType realm) {
    const auto boss = BossMainCtrl::instance->getRealmBossInfo(realm);
    return boss ? bossPosOf(bosses.find(fmt::format("{}_{}", boss->floor, boss->id))) : std::nullopt;
}

// Rank and world bosses are found by the id of the last damage ranking, realm bosses by the
// realm's last information record.
std::optional<engine::Vec2> bossHangPos(SceneType type) {
    using enum SceneType;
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

// Keep these scene types in step with the switch in bossHangPos: a type listed here without a case
// there gets no position.
const HangPosRegistration kBossHangPos({SceneType::RANK_BOSS, SceneType::GUIDE_RANK_BOSS, SceneType::WORLD_BOSS,
                                        SceneType::MIJING_BOSS, SceneType::MOJING_BOSS, SceneType::HUANJING_BOSS},
                                       &bossHangPos);

}  // namespace
}  // namespace game
