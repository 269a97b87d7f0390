/*
 * Plays a death, either as a fall on the spot or as a throw that leads into one. `onEnter`
 * chooses: a thrown figure whose skill has an injury row goes through `injuredMove`, which calls
 * `fall` after a delay, and the others fall at once. Meanwhile `loop` follows the node and shows
 * the blow, frame by frame.
 */
#include "game/scene/livething/state/StateDie.h"

#include "data/cfg/SkillData.h"
#include "engine/action/Actions.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/state/HitReaction.h"

namespace game {

namespace {

constexpr float kSlideLength = 250;
constexpr double kSlideSeconds = 0.3;

}  // namespace

void StateDie::onEnter(const DieParam& death) {
    _death = death;
    _times = 0;
    const config::SkillInjury* push = isThrown() ? config::SkillData.injured.find(death.skillId) : nullptr;
    // A figure counts as alive while it is pushed, but raising the hit points of one that is dead already would show
    // as a heal.
    if (_ltObj.getHp() > 0) _ltObj.setHp(1);
    if (push) return injuredMove(*push);
    fall();
}

bool StateDie::isThrown() const {
    const auto pushed = HitReaction::pushedOf(_ltObj);
    return _death.needMove && (pushed == HitReaction::Pushed::Always || pushed == HitReaction::Pushed::WhenThrown);
}

void StateDie::injuredMove(const config::SkillInjury& info) {
    using namespace engine::action;
    const Vec2 away = HitReaction::pushDirection(_ltObj, _death.attacker);
    _ltObj.faceAlong(-away);
    if (auto frames = HitReaction::specialFrames(_ltObj, _death.skillId)) {
        _ltObj.playStateAnim({.suffix = "dieMove", .frames = std::move(frames)});
    } else {
        _ltObj.playStateAnim({.stateId = LtStateType::STAND});
    }
    // `fall` is called between the delay and the slide, so the hit points drop to 0 as the figure
    // starts to slide 250 pixels in 0.3 seconds. The guard drops that call if the state is left
    // first.
    _ltObj.getLayer().runAction(sequence(delay(framesToSeconds(info.delay)), call(guard(&StateDie::fall)),
                                         moveTo(kSlideSeconds, _ltObj.getPixelPos() + away * kSlideLength)));
}

void StateDie::fall() {
    _ltObj.setHp(0);
    _ltObj.playStateAnim({.callback = guard(&StateDie::onFallen)});
}

void StateDie::onFallen() {
    // No message will ever remove a monster that only the client knows.
    if (_ltObj.getType() != LivethingType::SHOW_MONSTER) return;
    _ltObj.doIdle();
    LivethingCtl::instance->removeObj(&_ltObj);
}

void StateDie::loop(float, double) {
    HitReaction::followNode(_ltObj);
    HitReaction::showBlow(_ltObj, _death, _times++);
}

void StateDie::quit(NextState next) {
    if (!next) return;
    // The node is stopped first, so the last follow reads the place where it stays.
    HitReaction::stopNode(_ltObj);
    HitReaction::followNode(_ltObj);
}

}  // namespace game
