// What combat asks of the registry: counts, the choice of an enemy, and whom a cast hits.

#include "data/cfg/MonData.h"
#include "data/cfg/SkillData.h"
#include "game/fight/SelectRangeCtrl.h"
#include "game/scene/livething/BossFirst.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "util/MathUtil.h"

namespace game {
namespace {

using Figures = LivethingCtl::Figures;

/// An enemy at this weighted distance or beyond is never chosen.
constexpr float kOutOfSight = 9999;

int baseIdOf(const Obj& obj) {
    return obj.getVo().base_id;
}

// A listed monster may be dead or no enemy of the player, so the size of the list would count too
// many.
template <class Filter>
int countAttackable(const Figures& monsters, Filter counts) {
    const auto isCounted = [&](const LivethingObj* monster) { return counts(*monster) && monster->canBeAttack(); };
    return static_cast<int>(std::ranges::count_if(monsters, isCounted));
}

/// The first enemy that is close enough, or else the nearest.
template <class Filter>
LivethingObj* chooseEnemy(const Figures& list, Filter isWanted) {
    // Without the player's figure there is nothing to measure from, so every search comes back
    // empty.
    const MainRole* role = MainRole::instance.get();
    if (!role) return nullptr;

    LivethingObj* nearest = nullptr;
    float least = kOutOfSight;
    for (LivethingObj* obj : list) {
        if (!isWanted(*obj) || !obj->canBeAttack()) continue;
        const float distance = util::MathUtil::mathDistance3(obj->getPixelPos(), role->getPixelPos(), role->getDir());
        // The first enemy within `AtkFixDist` ends the search, so among close ones the order of
        // the list decides. With distances of AtkFixDist + 50, AtkFixDist and AtkFixDist - 10, the
        // second is returned although the third is nearer.
        if (distance <= AtkFixDist) return obj;
        // On a tie the one earlier in the list stays.
        if (distance < least) {
            least = distance;
            nearest = obj;
        }
    }
    return nearest;
}

/// Such a monster is hit only as the target of a cast.
bool isGoldChildren(const Obj& obj) {
    const config::MonsterRow* row = config::MonData.monster.find(baseIdOf(obj));
    return row && row->stype == ObjeSmallType::GOLD_CHILD;
}

bool checkInRange(const LivethingCtl::Cast& cast, const LivethingObj& obj) {
    // A figure without a monster row counts as volume 1, which makes its size one `kGridSize`; a
    // row with volume 3 makes it three. The positions go in as cells, but this size does not.
    const config::MonsterRow* row = config::MonData.monster.find(baseIdOf(obj));
    const auto volume = static_cast<float>((row ? row->volume : 1) * config::kGridSize);
    // This test also holds for the target of a cast, so a dead or friendly target is not hit.
    return obj.canBeAttack() && SelectRangeCtrl::inRange(cast.skillId, GridPos::ofPixel(cast.hitPos),
                                                         GridPos::ofPixel(cast.rangePos), obj.getGridPos(), volume);
}

}  // namespace

int LivethingCtl::getMonsterLen(int excludedBaseId) const {
    return countAttackable(_monsterList,
                           [&](const Obj& obj) { return excludedBaseId == 0 || baseIdOf(obj) != excludedBaseId; });
}

int LivethingCtl::getTarMonsterLen(int baseId) const {
    return countAttackable(_monsterList, [&](const Obj& obj) { return baseId == 0 || baseIdOf(obj) == baseId; });
}

int LivethingCtl::getNormalMonsterLen() const {
    return countAttackable(_monsterList, [](const Obj& obj) { return !obj.isBoss(); });
}

bool LivethingCtl::needSearchBoss() {
    using enum SceneType;
    // One matching scene type settles it, and `BossFirst` is asked only in other scenes.
    for (const SceneType type : {GUILD_BATTLE, RANK_BOSS, WORLD_BOSS, GUIDE_RANK_BOSS}) {
        if (MapCtl::instance->isMapType(type)) return true;
    }
    return BossFirst::wanted();
}

bool LivethingCtl::needSearchRole() {
    // Both `searchEnemy` and `getInjuedList` ask this, so a mode added below opens players to
    // being chosen and to being hit at once.
    if (!MainRole::instance) return false;
    const PKModelType mode = MainRole::instance->pkModel();
    return mode == PKModelType::KILL_ALL || mode == PKModelType::TEAM || mode == PKModelType::GANG;
}

LivethingObj* LivethingCtl::searchEnemy() const {
    return searchEnemy({});
}

LivethingObj* LivethingCtl::searchEnemy(const WantedEnemy& wanted, const Ids& skippedObjIds) const {
    // A zero field sets no limit, and fields that are set must all match. A base id of 5 with a
    // zero rid accepts each figure of row 5 that is not skipped. Skipping goes by object id, so
    // one of several alike can be passed over.
    const auto isWanted = [&](const Obj& obj) {
        return (wanted.baseId == 0 || wanted.baseId == baseIdOf(obj)) &&
               (wanted.rid.isZero() || wanted.rid == obj.getRid()) && !skippedObjIds.contains(obj.getObjId());
    };
    // A later list is searched only when the earlier ones gave nobody, so a distant boss is
    // preferred to a monster close by.
    LivethingObj* enemy = needSearchBoss() ? chooseEnemy(_bossList, isWanted) : nullptr;
    if (!enemy && needSearchRole()) enemy = chooseEnemy(_roleList, isWanted);
    return enemy ? enemy : chooseEnemy(_monsterList, isWanted);
}

LivethingObj* LivethingCtl::searchMonster(const Ids& wantedBaseIds, const Ids& excludedBaseIds) const {
    // Unlike the base id 0 of `searchEnemy`, an empty wanted set matches nothing. An id in both
    // sets is refused.
    return chooseEnemy(_monsterList, [&](const Obj& obj) {
        return wantedBaseIds.contains(baseIdOf(obj)) && !excludedBaseIds.contains(baseIdOf(obj));
    });
}

int LivethingCtl::searchGather(int baseId) const {
    // Searched from the back, so of several with this row the last in the list is given, however
    // far away it is.
    const auto found = std::find_if(_gatherList.rbegin(), _gatherList.rend(),
                                    [&](const Obj* gather) { return baseIdOf(*gather) == baseId; });
    return found == _gatherList.rend() ? 0 : (*found)->getObjId();
}

Figures LivethingCtl::getInjuedList(const Cast& cast) const {
    const config::SkillRow* skill = config::SkillData.skill.find(cast.skillId);
    // An unknown skill hits nobody, not even its target.
    if (!skill) return {};

    Figures hit;
    const auto addHitsAmong = [&](const Figures& candidates) {
        for (LivethingObj* obj : candidates) {
            // Both lists share one limit. With `atk_num` 3, two players and five monsters in
            // range, the two players and the first monster are hit.
            if (std::ssize(hit) >= skill->atk_num) return;
            if (!isGoldChildren(*obj) && checkInRange(cast, *obj)) hit.push_back(obj);
        }
    };
    if (needSearchRole()) addHitsAmong(_roleList);
    addHitsAmong(_monsterList);

    // The target needs neither a PK mode nor a place within the limit. It is erased first because
    // the lists may have added it already, and then put at the front, so it appears once.
    if (auto* target = getObj<LivethingObj>(cast.targetObjId); target && checkInRange(cast, *target)) {
        std::erase(hit, target);
        hit.insert(hit.begin(), target);
    }
    return hit;
}

bool LivethingCtl::checkMaskInBoss() const {
    // There is no `canBeAttack` test here, so a dead boss counts while it is still listed.
    return MainRole::instance && std::ranges::any_of(_bossList, [](const Obj* boss) {
               return boss->getRect().includeRect(MainRole::instance->getRect());
           });
}

}  // namespace game
