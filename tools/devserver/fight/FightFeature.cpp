/*
 * Settles fights in both directions. A cast picks its targets in `strike`, which takes off the
 * damage, then the result is broadcast and `buryTheDead` handles those at zero health. On each
 * tick, monsters that are not busy chase, strike back at or give up the enemy that `strike` set on
 * them, and at intervals the players recover. A role with no hit points counts as dead throughout:
 * it can't cast, isn't pursued and doesn't recover until `onRevive` fills its health.
 */
#include "devserver/fight/FightFeature.h"

#include <algorithm>

#include "data/cfg/MapData.h"
#include "data/cfg/MiscData.h"
#include "data/cfg/RoleLevData.h"
#include "data/cfg/SkillData.h"
#include "devserver/fight/BossStrength.h"
#include "devserver/fight/SkillFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

using engine::Vec2;

enum HitType : uint8_t { kPlainHit = 1, kCriticalHit = 3 };

constexpr int kCriticalChance = 15;
constexpr int kPetPercent = 35;
constexpr float kLongestCast = 900;
constexpr double kRespawnSeconds = 6;
constexpr double kBossRespawnSeconds = 20;

constexpr uint32_t kMonsterSkill = 1000;
constexpr float kMonsterReach = 150;
constexpr float kLeash = 900;
constexpr size_t kStepsAtATime = 4;
constexpr double kSecondsBetweenStrikes = 2;
constexpr int kBossFactor = 4;

constexpr double kSecondsToCalm = 6;
constexpr double kSecondsBetweenRecoveries = 2;
constexpr int kRecoveriesToFull = 10;

bool isBoss(const Creature& monster) {
    return monster.row->otype == config::MonsterObjType::BOSS;
}

/// Skills that take longer to cool hit harder.
int percentOf(const config::SkillRow& skill, int level) {
    constexpr int kMsPerPercent = 60;
    constexpr int kPercentPerLevel = 5;
    // In percent of the role's damage: a skill with a cooldown of 6000 ms at level 3 gives 90 +
    // 100 + 10 = 200.
    return 90 + skill.cd / kMsPerPercent + (level - 1) * kPercentPerLevel;
}

/// Two monsters of one's own level make a level.
int64_t expFor(const Creature& monster) {
    const auto* level = config::RoleLevData.lev.find(monster.row->lev);
    // The halving rounds down before the boss factor applies: a level of 1001 experience gives
    // 500, or 2000 for a boss. A level without a row gives nothing.
    return level ? level->exp / 2 * (isBoss(monster) ? kBossFactor : 1) : 0;
}

}  // namespace

void FightFeature::init() {
    handle(&FightFeature::onCast);
    handle(&FightFeature::onPetCast);
    handle(&FightFeature::onRevive);
}

RoleFeature& FightFeature::roles() const {
    return server().feature<RoleFeature>();
}

// The role's own attribute plus its buffs' share. Buffs never enter the stored attribute, so
// nothing has to be undone when they end.
int64_t FightFeature::inFight(Session& player, std::string_view label) const {
    return roles().get(player, label) + bonusTo(player, label);
}

// The players' side

void FightFeature::onCast(Session& player, const proto::P14000& cast) {
    const int level = server().feature<SkillFeature>().levelOf(player, cast.skill_id);
    if (level == 0 || roles().get(player, "hp") == 0) return;
    const config::SkillRow& skill = config::SkillData.skill.at(cast.skill_id);
    // The move comes before the strike, which measures its range from the role's new place. A
    // point that is not walkable leaves the role where it stood.
    if (world().landOf(player).isWalkable({cast.mx, cast.my})) world().place(player, {cast.mx, cast.my});

    const std::vector<Hit> hits = strike(player, cast.targets, skill.atk_num, percentOf(skill, level));
    proto::U14001 result{.id = player.role().id, .skill_id = cast.skill_id, .x = cast.x, .y = cast.y};
    for (const auto& [target, type] : hits) {
        const Vec2 away = (target->position - world().positionOf(player)).normalized();
        const Vec2 slid = target->position + away * static_cast<float>(skill.eff_dis);
        // Only a target killed by the hit slides away from the striker, and only in the message:
        // the creature's own position stays unchanged. Where the slide would end off walkable
        // ground, it falls in place.
        const bool slides = target->hp == 0 && world().landOf(player).isWalkable(slid);
        const proto::Step end = toStep(slides ? slid : target->position);
        result.targets.push_back(
            {.tid = target->id, .hp = proto::fit(target->hp), .htype = type, .tx = end.x, .ty = end.y});
    }
    world().tellAround(player, result);
    // The dead are buried after the result has gone out, so that clients get the killing hit
    // before the death.
    buryTheDead(player, hits);
}

void FightFeature::onPetCast(Session& player, const proto::P14002& cast) {
    if (roles().get(player, "skin_pet") == 0 || roles().get(player, "hp") == 0) return;
    const std::vector<Hit> hits = strike(player, cast.targets, 1, kPetPercent);
    proto::U14003 result{.id = player.role().id, .skill_id = cast.skill_id};
    for (const auto& [target, type] : hits) result.targets.push_back({target->id, proto::fit(target->hp), type});
    world().tellAround(player, result);
    buryTheDead(player, hits);
}

std::vector<FightFeature::Hit> FightFeature::strike(Session& player, const std::vector<proto::CastTarget>& targets,
                                                    int limit, int percent) {
    std::vector<Hit> hits;
    for (const proto::CastTarget& named : targets) {
        Creature* target = world().landOf(player).find(named.id);
        // Targets that fail a check are skipped without using up the limit, so later ones in the
        // list can still be hit. The last check keeps a creature named twice from being hit twice.
        if (std::ssize(hits) >= limit || !target || !target->isFighter() ||
            target->position.distance(world().positionOf(player)) > kLongestCast ||
            std::ranges::count(hits, target, &Hit::target) > 0) {
            continue;
        }
        if (std::ranges::any_of(spares, [&](const auto& rule) { return rule(player, *target); })) continue;
        const bool isCritical = server().roll(1, 100) <= kCriticalChance;
        // Both percentages are multiplied in before the one division, to lose less to rounding.
        // Damage 1000 at 150 percent with a roll of 100 gives 1500, or 3000 when critical.
        int64_t damage = inFight(player, "dmg") * percent * server().roll(90, 110) / 10000 * (isCritical ? 2 : 1);
        if (target->isMeasured) damage = boss_strength::hitOn(*target->row, damage);
        const int64_t before = target->hp;
        target->hp = std::max<int64_t>(target->hp - damage, 0);
        // The first striker stays the monster's enemy, whoever hits it later, until `think` gives
        // the chase up.
        if (target->enemy == Int64{}) target->enemy = player.role().id;
        hits.push_back({target, isCritical ? kCriticalHit : kPlainHit});
        // Listeners get what was really lost, not the damage rolled: a hit of 500 on a creature
        // with 200 left reports 200.
        struck(player, *target, before - target->hp);
    }
    return hits;
}

void FightFeature::buryTheDead(Session& player, const std::vector<Hit>& hits) {
    for (const Hit& hit : hits) {
        Creature& monster = *hit.target;
        if (monster.hp > 0) continue;
        world().announceDeath(monster);
        // `slain` must run before `vanish`, as its listeners are promised a creature still on the
        // map. `killed` comes last, after the experience is given.
        slain(player, monster);
        const double away = isBoss(monster) ? kBossRespawnSeconds : kRespawnSeconds;
        // A creature's own respawn time, where positive, takes the place of the defaults.
        monster.vanish(monster.ownRespawn > 0 ? monster.ownRespawn : away);
        roles().gainExp(player, expFor(monster));
        killed(player, *monster.row);
    }
}

void FightFeature::onRevive(Session& player, const proto::P12021& request) {
    if (roles().get(player, "hp") > 0) return;
    if (request.type == proto::P12021::Type::Free) {
        // A free revival moves the role to its map's revival point; a paid one leaves it where it
        // fell. Either way the place is read only afterwards, for the messages.
        world().place(player, config::MapData.scene.at(world().landOf(player).id()).revive);
    } else if (!payForRevive(player)) {
        return player.notify("元宝不足");
    }
    const proto::Step place = toStep(world().positionOf(player));
    const uint32_t hp = proto::fit(roles().get(player, "hp_max"));
    player.send(proto::U12022{place.x, place.y, hp});
    world().tellWatchers(player.role().id, proto::U13031{player.role().id, place.x, place.y, hp});
    roles().set(player, "hp", hp);
    // Signalled once the health is full again, so that listeners find a living role.
    revived(player);
}

bool FightFeature::payForRevive(Session& player) {
    const auto& misc = config::MiscData.DATA1;
    if (takeItem(player, misc.reborn_id.value)) return true;
    // Tried in this order, bound gold first. One currency must cover its whole price, as the two
    // are not combined.
    for (const auto& [label, price] :
         {std::pair{"assets_gold_bind", misc.revive_gold_bind.value}, {"assets_gold", misc.revive_gold.value}}) {
        if (roles().get(player, label) < price) continue;
        roles().add(player, label, -price);
        return true;
    }
    return false;
}

// The monsters' side

void FightFeature::tick(double seconds) {
    _time += seconds;
    for (auto& [mapId, land] : world().lands()) {
        for (Creature& monster : land.creatures()) {
            // Clamping at zero makes the exact comparison below reliable.
            monster.busyFor = std::max(monster.busyFor - seconds, 0.0);
            if (monster.isPresent() && monster.isFighter() && monster.busyFor == 0) think(land, monster);
        }
    }
    if (_time < _nextRecovery) return;
    _nextRecovery = _time + kSecondsBetweenRecoveries;
    for (Session* player : server().players()) recover(*player);
}

void FightFeature::think(Land& land, Creature& monster) {
    Session* enemy = monster.enemy == Int64{} ? nullptr : server().findPlayer(monster.enemy);
    // The order of the tests matters: the enemy must exist and be in a scene before its land is
    // looked up. The leash runs from the monster's home to the enemy, not to the monster, so an
    // enemy that strays too far ends the chase wherever the monster is.
    const bool givesUp = !enemy || !world().isInScene(*enemy) || &world().landOf(*enemy) != &land ||
                         roles().get(*enemy, "hp") == 0 || world().positionOf(*enemy).distance(monster.home) > kLeash;
    if (givesUp) {
        monster.enemy = {};
        walk(land, monster, monster.home, 0);
    } else if (world().positionOf(*enemy).distance(monster.position) <= kMonsterReach) {
        strikeBack(monster, *enemy);
    } else {
        walk(land, monster, world().positionOf(*enemy), 2);
    }
}

void FightFeature::walk(Land& land, Creature& monster, Vec2 goal, size_t stopShort) {
    // The extra steps are asked for so that they can be cut off again. With `stopShort` 2, a path
    // of 6 steps is walked for 4 and one of 3 for 1, while one of 2 or fewer doesn't move the
    // monster.
    std::vector<proto::Step> steps = land.stepsTowards(monster.position, goal, kStepsAtATime + stopShort);
    if (steps.size() <= stopShort || monster.row->speed <= 0) return;
    steps.resize(steps.size() - stopShort);
    // The monster counts as standing at the end of the walk at once, and `busyFor` holds back its
    // next decision for as long as the walk takes.
    monster.position = toPoint(steps.back());
    monster.busyFor = static_cast<double>(steps.size()) * config::kGridSize / monster.row->speed;
    world().tellWatchers(monster.id, proto::U13038{monster.id, kMoveOnFoot, steps});
}

void FightFeature::strikeBack(Creature& monster, Session& victim) {
    monster.busyFor = kSecondsBetweenStrikes;
    _lastStruck[&victim] = _time;

    const int64_t roll = server().roll(90, 110);
    // An unmeasured monster of level 50 strikes with 20 + 400 = 420 at a roll of 100, a boss of
    // that level with 1680. Defence is subtracted afterwards, and at least 1 gets through.
    const int64_t force = monster.isMeasured
                              ? boss_strength::strikeOn(*monster.row, roles().get(victim, "role_lev"), roll)
                              : (20 + 8 * monster.row->lev) * (isBoss(monster) ? kBossFactor : 1) * roll / 100;
    int64_t loss = std::max<int64_t>(force - inFight(victim, "defence"), 1);
    // The client shows a loss when the attribute changes, and judges it against the hit points from before.
    if (loss == roles().get(victim, "hp_loss")) ++loss;
    const int64_t hp = std::max<int64_t>(roles().get(victim, "hp") - loss, 0);
    const proto::Step place = toStep(world().positionOf(victim));
    const proto::U14001 result{.id = monster.id,
                               .skill_id = kMonsterSkill,
                               .x = place.x,
                               .y = place.y,
                               .targets = {{victim.role().id, proto::fit(hp), kPlainHit, {}, place.x, place.y}}};
    // The loss is set before the hit points, since the client judges it against the old ones.
    roles().set(victim, "hp_loss", loss);
    roles().set(victim, "hp", hp);
    world().tellWatchers(monster.id, result);

    if (hp > 0) return;
    victim.send(proto::U12020{monster.row->name});
    world().tellWatchers(victim.role().id, proto::U13029{victim.role().id});
}

void FightFeature::recover(Session& player) {
    const auto struck = _lastStruck.find(&player);
    const int64_t hp = roles().get(player, "hp");
    const int64_t full = roles().get(player, "hp_max");
    // Only monsters' strikes are recorded here; a player never struck since it came into play
    // recovers at once.
    if (hp == 0 || (struck != _lastStruck.end() && _time - struck->second < kSecondsToCalm)) return;
    // A tenth of the full health each time, so from nearly nothing to full takes about 20 seconds.
    roles().set(player, "hp", std::min(hp + full / kRecoveriesToFull, full));
}

const GameFeature::Registration<FightFeature> kFightFeature;

}  // namespace devserver
