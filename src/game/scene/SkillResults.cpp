/*
 * Turns the server's results of casts into what the figures on the screen do. The first hit of a
 * player's cast plays as the message arrives; other hits and misses are queued as Hit entries,
 * which loop takes out in order. An entry keeps handles and checks them again in play, because a
 * figure may leave while its hit waits. A pet's result bypasses the queue and is applied whole
 * inside its handler.
 */
#include "game/scene/SkillResults.h"

#include "data/cfg/EffectData.h"
#include "data/cfg/SkillData.h"
#include "data/proto/proto_140.h"
#include "engine/base/Log.h"
#include "game/effect/EffectCtl.h"
#include "game/fight/SkillId.h"
#include "game/fight/blood/BloodCtrl.h"
#include "game/scene/MapPos.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/Role.h"

namespace game {
namespace {

using proto::U14001;

const sys::ModuleRegistration<SkillResults> kSkillResultsModule("skillResults");

/// Results carry no level, and no animation depends on one.
constexpr int kShownLevel = 1;
/// Some five seconds' worth. A crowd can strike faster than one hit a frame for as long as it likes.
constexpr size_t kMostWaitingHits = 225;

LivethingObj* findResultFigure(Int64 rid) {
    return LivethingCtl::instance->getObjByRid<LivethingObj>(rid);
}

/// Null for a figure that has ended.
LivethingObj* ifPresent(const FigureHandle& figure) {
    return figure && !figure->isLeaveScene() ? figure.get() : nullptr;
}

bool isPlayer(const LivethingObj& figure) {
    return figure.isMainRole() || figure.getType() == LivethingType::ROLE;
}

/// The aerobat that casts this skill for its owner, if any does.
LivethingObj* findTalentCaster(const LivethingObj& owner, int skillId) {
    // Only a Role has an aerobat, so for other figures the cast fails and the answer is null.
    const auto* const role = dynamic_cast<const Role*>(&owner);
    return role && SkillId::isTalentSkill(skillId) ? ifPresent(role->aerobat) : nullptr;
}

// Must run before the new hit points are set. A fall from 500 to 300 gives 200; a rise from 300 to
// 500 gives 0, never a negative loss.
int64_t lossTo(const LivethingObj& target, int64_t hp) {
    return std::max(target.getHp(), hp) - hp;
}

void playEffectsAt(const config::SkillRow& skill, Vec2 pos) {
    for (const int groupId : skill.effect) {
        // Only the first effect of each group is played; a group without effects is passed over.
        const std::vector<int>& effects = config::EffectData.group.at(groupId).eff;
        if (!effects.empty()) EffectCtl::playNormalEff(effects.front(), {.position = pos});
    }
}

}  // namespace

/// One entry of a result.
struct SkillResults::Hit {
    int skillId = 0;
    FigureHandle caster;
    // Empty means the target was unknown when the message came. A handle that is present but has
    // lapsed since is another case: play then drops the hit instead of showing a miss.
    std::optional<FigureHandle> target;  ///< None when the cast struck nobody that the client knows.
    U14001::Target outcome;
    bool isFirst = false;           ///< The caster's attack plays with it.
    std::vector<Int64> allTargets;  ///< For a talent skill.

    void play() const {
        if (!target) return playMiss();
        LivethingObj* const victim = ifPresent(*target);
        // Several hits on one figure may be waiting; once one has killed it, the later ones must
        // not make it react or die again.
        if (!victim || victim->isDead()) return;
        if (LivethingObj* const attacker = ifPresent(caster); attacker && isFirst) playAttack(*attacker, *victim);
        playReaction(*victim);
    }

    void playMiss() const {
        LivethingObj* const attacker = ifPresent(caster);
        if (!attacker || attacker->isDead()) return;
        LivethingObj* const aerobat = findTalentCaster(*attacker, skillId);
        LivethingObj& actor = aerobat ? *aerobat : *attacker;
        // The player's own figure has played its attack already.
        if (!actor.isMainRole()) actor.doAttack({.skillId = skillId, .skillLv = kShownLevel});
    }

    // Either the aerobat attacks in its owner's place, or the attacker itself does. For the
    // player's own figure without an aerobat nothing plays here, as its attack was shown at the
    // cast.
    void playAttack(LivethingObj& attacker, LivethingObj& victim) const {
        AttackParam attack{.skillId = skillId, .skillLv = kShownLevel, .target = victim};
        if (LivethingObj* const aerobat = findTalentCaster(attacker, skillId)) {
            // The ids are looked up only now, and those without a figure are left out of the
            // injured list.
            for (const Int64 rid : allTargets) {
                if (LivethingObj* const struck = findResultFigure(rid)) attack.injuredList.emplace_back(struck);
            }
            aerobat->selectTarget(victim.getObjId());
            aerobat->doAttack(std::move(attack));
        } else if (!attacker.isMainRole() && !attacker.isDead()) {
            // The list names this victim alone, since the other targets have hits of their own.
            attack.injuredList = {victim};
            attacker.selectTarget(victim.getObjId());
            attacker.doAttack(std::move(attack), /*force=*/true);
        }
    }

    void playReaction(LivethingObj& victim) const {
        // Taken before setHp below overwrites the old value that the loss is measured from.
        const int64_t loss = lossTo(victim, outcome.hp);
        const Vec2 endPos = toMapPos(outcome.tx, outcome.ty);
        // Zero hit points mean death: the figure gets doDie instead of an injury, and only one
        // that is not a player is asked to move to the end position.
        if (outcome.hp == 0) {
            return victim.doDie({.skillId = skillId,
                                 .attacker = ifPresent(caster),
                                 .tarPos = endPos,
                                 .needMove = !isPlayer(victim),
                                 .hitHp = loss,
                                 .hitType = outcome.htype});
        }
        victim.setHp(outcome.hp);
        // A knock up counts as a move too, but goes to doFolat; a knock back and a plain hit both
        // go to doInjured and differ in needMove.
        const bool isKnockedUp = outcome.tmove == U14001::Move::KnockUp;
        const InjuredParam hit{.skillId = skillId,
                               .skillLv = kShownLevel,
                               .attacker = ifPresent(caster),
                               .needMove = isKnockedUp || outcome.tmove == U14001::Move::KnockBack,
                               .tarPos = endPos,
                               .hitHp = loss,
                               .hitType = outcome.htype};
        isKnockedUp ? victim.doFolat(hit) : victim.doInjured(hit);
    }
};

// Constructor and destructor are defined here because the list needs the complete Hit, which the
// header only declares.
SkillResults::SkillResults() = default;
SkillResults::~SkillResults() = default;

void SkillResults::init() {
    registerGameNetCallback(&SkillResults::onUseSkillResult);
    registerGameNetCallback(&SkillResults::onPetUseSkillResult);
    // Hits still waiting belong to the figures of the old scene and must not play in the next one.
    listen(SceneEvent::CHANGE_SCENE, [this] { _useSkillList.clear(); });
    scope().runEveryFrame(*this);
}

// Plays one hit, then goes on only while more than the limit remain. With 225 waiting it plays
// one; with 230 it plays five and leaves 225.
void SkillResults::loop(float, double) {
    if (_useSkillList.empty()) return;
    do {
        // The hit is moved out and popped before it plays, so a change to the queue during play
        // cannot destroy it.
        const Hit hit = std::move(_useSkillList.front());
        _useSkillList.pop_front();
        hit.play();
    } while (_useSkillList.size() > kMostWaitingHits);
}

void SkillResults::onUseSkillResult(const U14001& result) {
    if (!SceneCtl::instance->isStarted()) return;
    const config::SkillRow* const skill = config::SkillData.skill.find(result.skill_id);
    if (!skill) return engine::logWarning("Dropped a result of skill {}, which has no row", result.skill_id);

    LivethingObj* const caster = result.id.high != 0 ? findResultFigure(result.id) : nullptr;
    // With no caster on the client there is nobody to animate, so the skill's effects play at the
    // cast's own position.
    if (!caster) playEffectsAt(*skill, toMapPos(result.x, result.y));
    // A cast without targets still queues one entry, whose empty target makes play show only the
    // caster's attack.
    if (result.targets.empty()) _useSkillList.push_back({.skillId = skill->id, .caster = caster});

    // A player strikes once for all its targets, and at once; a monster strikes each in turn.
    const bool byPlayer = caster && isPlayer(*caster);
    for (const U14001::Target& outcome : result.targets) {
        // Compares addresses, so just the first element leads. For three targets, a player's cast
        // plays one hit now and queues two without an attack; a monster's queues three, each with
        // its attack.
        const bool leads = byPlayer && &outcome == &result.targets.front();
        Hit hit{.skillId = skill->id, .caster = caster, .outcome = outcome, .isFirst = leads || !byPlayer};
        if (LivethingObj* const target = findResultFigure(outcome.tid)) hit.target = FigureHandle(target);
        if (!leads) {
            _useSkillList.push_back(std::move(hit));
            continue;
        }
        // The leading hit carries the ids of all targets, itself included, because the aerobat
        // strikes them in a single attack.
        for (const U14001::Target& each : result.targets) hit.allTargets.push_back(each.tid);
        hit.play();
    }
}

void SkillResults::onPetUseSkillResult(const proto::U14003& result) {
    const LivethingObj* const owner = findResultFigure(result.id);
    if (!owner) return;
    const config::SkillRow* const skill = config::SkillData.skill.find(result.skill_id);
    if (!skill) return engine::logWarning("Dropped a result of pet skill {}, which has no row", result.skill_id);

    const auto* const role = dynamic_cast<const Role*>(owner);
    LivethingObj* const pet = role ? ifPresent(role->pet) : nullptr;
    bool isFirst = true;
    for (const proto::U14003::Target& outcome : result.targets) {
        LivethingObj* const target = findResultFigure(outcome.tid);
        if (!target || target->isDead()) continue;
        // The flag is used up by the first target that is present and alive, not by the first in
        // the list: if that one is dead, the pet attacks the second. Without a pet on the scene
        // the hits still count.
        if (std::exchange(isFirst, false) && pet) {
            pet->selectTarget(target->getObjId());
            pet->doAttack({.skillId = skill->id, .skillLv = kShownLevel, .target = target});
        }

        // As above, the loss has to be worked out before setHp.
        const int64_t loss = lossTo(*target, outcome.hp);
        const BloodKind kind = outcome.htype == HitType::CRITICAL ? BloodKind::PET_CRITICAL : BloodKind::PET;
        target->setHp(outcome.hp);
        if (outcome.hp == 0) {
            target->doDie({.skillId = skill->id,
                           .attacker = pet,
                           .hitHp = loss,
                           .hitType = outcome.htype,
                           .bloodType = static_cast<int>(kind)});
        } else if (owner->isMainRole()) {
            // For a survivor, blood is shown only when the pet belongs to the player's own figure;
            // with the pet gone, the owner stands in as its source.
            BloodCtrl::instance->playBloodBySkill(skill->id, *target, pet ? *pet : *owner, loss, outcome.htype, kind);
        }
    }
}

}  // namespace game
