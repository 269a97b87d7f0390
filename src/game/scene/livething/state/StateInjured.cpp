/*
 * Plays a hit reaction. Entering stores the hit and, if the skill has an injury row and the figure
 * yields a push kind, starts the push and the reel, at once or after a delay. Each frame then
 * shows the blow by its frame count, and the end of the reel stands the figure up.
 */
#include "game/scene/livething/state/StateInjured.h"

#include "data/cfg/SkillData.h"
#include "engine/action/Actions.h"
#include "game/scene/livething/LivethingObj.h"

namespace game {

using HitReaction::Pushed;

namespace {

/// For a push whose end the server has not named.
constexpr float kPushLength = 80;

}  // namespace

void StateInjured::onEnter(const InjuredParam& hit) {
    _hit = hit;
    _times = 0;
    const config::SkillInjury* info = config::SkillData.injured.find(hit.skillId);
    const std::optional<Pushed> pushed = HitReaction::pushedOf(_ltObj);
    if (info && pushed) playMove(*pushed, *info);
}

// Kinds that are not pushed stand at once, which leaves the reaction before any reel.
void StateInjured::playMove(Pushed pushed, const config::SkillInjury& info) {
    if (pushed == Pushed::Always || pushed == Pushed::WhenHit) return injuredMove(info);
    _ltObj.doStand();
}

void StateInjured::injuredMove(const config::SkillInjury& info) {
    const Vec2 sPos = _ltObj.getPixelPos();
    const Vec2 away = HitReaction::pushDirection(_ltObj, _hit.attacker);
    const Vec2 ePos = _hit.tarPos.value_or(sPos + away * kPushLength);
    // Faces against the push: moved from x 100 to x 180, the figure looks along -80. With equal
    // points the difference has no direction, so the push direction is reversed instead.
    _ltObj.faceAlong(ePos == sPos ? -away : sPos - ePos);

    // The push is started first: for a concealed figure the animation, and so the state, ends at once.
    const auto reel = [this, ePos, seconds = framesToSeconds(info.time)] {
        if (_hit.needMove) _ltObj.getLayer().runAction(engine::action::moveTo(seconds, ePos));
        _ltObj.playStateAnim({.callback = guard(&StateInjured::recover),
                              .force = true,
                              .frames = HitReaction::specialFrames(_ltObj, _hit.skillId)});
    };
    // With a delay the figure stands first. The reel keeps the end point computed on entry, not
    // one taken when the delay is over.
    if (info.delay <= 0) return reel();
    _ltObj.playStateAnim({.stateId = LtStateType::STAND});
    addFrame(info.delay, reel);
}

void StateInjured::recover() {
    _ltObj.doStand();
}

void StateInjured::loop(float, double) {
    if (_hit.needMove) HitReaction::followNode(_ltObj);
    HitReaction::showBlow(
        _ltObj, {.skillId = _hit.skillId, .attacker = _hit.attacker, .hitHp = _hit.hitHp, .hitType = _hit.hitType},
        _times++);
}

void StateInjured::quit(NextState next) {
    if (!next) return;
    // The running push is stopped before the last followNode, so that an interrupted push ends
    // where it had got to.
    HitReaction::stopNode(_ltObj);
    if (_hit.needMove) HitReaction::followNode(_ltObj);
}

}  // namespace game
