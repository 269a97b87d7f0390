// Whom the player may attack.
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/MapRules.h"
#include "game/scene/map/MapCtl.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

// Both ends of the range count, so the statuses have to stay contiguous in the enumeration.
bool carriesFlag(const ObjVo& vo) {
    return vo.battle_status >= BattleStatus::FLAG && vo.battle_status <= BattleStatus::LAST_GUILD_FLAG;
}

/// What protects a figure in every PK mode.
bool isSpared(const LivethingObj& figure, const LivethingObj& player) {
    const ObjVo& theirs = figure.getVo();
    const ObjVo& mine = player.getVo();
    const LivethingType type = figure.getType();

    if (theirs.atked == 0 || type == LivethingType::NPC || type == LivethingType::GATHER) return true;
    if (theirs.union_ != 0 && theirs.union_ == mine.union_) return true;
    if (carriesFlag(theirs) && carriesFlag(mine)) return true;
    // Monsters are settled here, so the safe area below does not shield them.
    if (type == LivethingType::MONSTER) return MapRules::sparesMonsters();
    if (type == LivethingType::ROLE && player.isCar()) return true;
    // Standing in a safe area does not protect the carrier of a guild flag.
    return MapCtl::instance->isInSafeArea(figure.getGridPos()) && !figure.hasGuildFlag();
}

bool isTeamMate(const ObjVo& theirs, const ObjVo& mine) {
    // Team ids are counted by each server for itself.
    return mine.team_id != 0 && mine.team_id == theirs.team_id && SceneCtl::instance->checkSameServerByRid(theirs.id);
}

}  // namespace

bool LivethingObj::hasGuildFlag() const {
    // The upper bound comes from carriesFlag, and only the lower one is raised here.
    return carriesFlag(*_vo) && _vo->battle_status >= BattleStatus::FIRST_GUILD_FLAG;
}

bool LivethingObj::isEnemy() const {
    const MainRole* player = MainRole::instance.get();
    // Without a player's figure nobody is an enemy. The protections come before the mode, so even
    // KILL_ALL cannot override them.
    if (!player || isSpared(*this, *player)) return false;

    const ObjVo& mine = player->getVo();
    const bool isGuildMate = util::Tools::compareId(mine.guild_id, _vo->guild_id);
    switch (player->pkModel()) {
        case PKModelType::KILL_ALL: return true;
        case PKModelType::TEAM: return !isTeamMate(*_vo, mine) && !isGuildMate;
        // A monster stays an enemy in this mode even when its guild id matches the player's,
        // whereas TEAM spares any guild mate.
        case PKModelType::GANG: return getType() == LivethingType::MONSTER || !isGuildMate;
        default: return getType() == LivethingType::MONSTER;
    }
}

}  // namespace game
