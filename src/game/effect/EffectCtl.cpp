/*
 * Creates effects from table rows, attaches them to a figure, a scene layer or a given node, and
 * steers the ones that chase a moving target. `addEffToLayer` picks the place and makes the node,
 * and `playNormalEff` adds the scene check and starts the art; the other ways to play build on one
 * of these two. Homing effects are kept in `_moveTarList`, which `loop` goes through every frame
 * once the first of them has been added. Dropping an entry of that list also ends its effect.
 */
#include "game/effect/EffectCtl.h"

#include "data/cfg/EffectData.h"
#include "data/cfg/SkillData.h"
#include "game/effect/EffectConst.h"
#include "game/effect/EffectStage.h"
#include "sys/Time.h"
#include "util/MathUtil.h"
#include "util/RetainedObjects.h"

namespace game {

using config::EffectLayer;
using engine::Handle;
using engine::Vec2;
using namespace util::MathUtil;

namespace {

const sys::ModuleRegistration<EffectCtl> kModule("effect");

/// A homing effect keeps this share of its offset from the course each frame, and drops an offset below the least.
constexpr float kSwing = 0.8f;
constexpr float kLeastSwing = 5;

struct Place {
    engine::Node* node = nullptr;
    int z = 0;
    bool isSceneLayer = false;
};

// A given parent wins over the row's layer and counts as no scene layer, even if it is one.
// Otherwise the figure layers need `options.obj` and the scene layers need a registered stage;
// without them the node is null and no effect is made.
Place placeOf(EffectLayer layer, const EffectOptions& options) {
    if (options.parent) return {options.parent, options.z};
    engine::Node* figure = options.obj ? &options.obj->getLayer() : nullptr;
    const EffectStage* stage = effectStage();
    switch (layer) {
        case EffectLayer::AboveFigure:
        case EffectLayer::OverHead: return {figure, LTModelIdx::UP_EFF_IDX};
        case EffectLayer::BelowFigure: return {figure, LTModelIdx::DOWN_EFF_IDX};
        case EffectLayer::SceneUpper: return {stage ? stage->upperLayer() : nullptr, 0, true};
        case EffectLayer::SceneLower: return {stage ? stage->lowerLayer() : nullptr, 0, true};
    }
    return {};
}

/// A new effect in its place, not yet playing; null when it has no place or its figure is dead.
Effect* addEffToLayer(const config::EffectRow& info, const EffectOptions& options, bool isMainRole) {
    if (options.obj && options.obj->isDead()) return nullptr;
    const Place place = placeOf(info.layer, options);
    if (!place.node) return nullptr;
    Effect& effect = place.node->addChild(engine::make<Effect>(options.isUI, isMainRole), place.z);
    // On a scene layer a UI effect has to be moved to the UI camera explicitly; under a figure or
    // a given parent the mask is left alone.
    if (options.isUI && place.isSceneLayer) effect.setCameraMask(engine::CameraMask::UI);
    return &effect;
}

/// The rotation that turns art drawn pointing upwards towards `to`.
float headingOf(Vec2 from, Vec2 to) {
    // The angle runs counter-clockwise from the right and the rotation clockwise from the top: a
    // target straight up, at 90, gives 0, and one to the right, at 0, gives 90.
    return 90 - engine::toDegrees(getAngleByPos(from, to));
}

double secondsFor(float distance, const EffectFlight& flight) {
    // 300 pixels at 600 a second take 0.5 s. A speed of 0 or less gives no flight time instead of
    // a division by zero.
    return flight.speed > 0 ? distance / flight.speed : 0;
}

}  // namespace

Handle<Effect> EffectCtl::playNormalEff(int effId, const EffectOptions& options) {
    const EffectStage* stage = effectStage();
    if (!options.force && !(stage && stage->isStarted())) return {};
    const config::EffectRow* info = config::EffectData.effect.find(effId);
    Effect* effect = info ? addEffToLayer(*info, options, options.obj && options.obj->isMainRole()) : nullptr;
    if (!effect) return {};
    util::RetainedObjects::record(*effect, [&] { return fmt::format("effect{}", effId); });

    Vec2 position = options.position;
    // Positions on a figure start at its feet, so art over the head is raised by the model's
    // height; the caller's offset is added to that.
    if (info->layer == EffectLayer::OverHead && options.obj) position.y += options.obj->getModelHeight();
    effect->playEff(effId, {.position = position, .rotation = options.rotation, .variant = options.variant});
    return effect;
}

Handle<Effect> EffectCtl::playUiEff(int effId, engine::Node& parent, Vec2 position, int z) {
    return playNormalEff(effId, {.position = position, .parent = &parent, .z = z, .isUI = true});
}

Handle<Effect> EffectCtl::playMoveEff(int effId, float distance, float angle, const EffectFlight& flight,
                                      const EffectOptions& options) {
    Handle<Effect> effect = playNormalEff(effId, options);
    // Counted from the position that was asked for, and floored to whole pixels: angle 0 and
    // distance 200 from {10, 20} end at {210, 20}.
    const Vec2 end = floored(along(options.position, engine::toRadians(angle), distance));
    if (effect) effect->flyTo(end, secondsFor(distance, flight), flight.delay);
    return effect;
}

void EffectCtl::playMoveTarEff(int effId, const EffectFlight& flight, const EffectOptions& options) {
    if (!options.obj) return;
    const Handle<Effect> effect = playNormalEff(effId, options);
    if (!effect) return;

    const Vec2 tPos = options.obj->getPixelPos();
    const double sTime = sys::Time::instance->getNowTime() + framesToSeconds(flight.delay);
    // The entry's slot owns the effect from here on. `rotate` starts as the gap between the
    // rotation asked for and the straight heading: 120 asked with a heading of 90 starts 30
    // degrees off, while 0 asked starts on course. The end time is fixed now from the present
    // distance, however far the target moves later.
    _moveTarList.push_back({.eff = effect,
                            .tar = options.obj,
                            .tPos = tPos,
                            .rotate = options.rotation != 0 ? options.rotation - headingOf(options.position, tPos) : 0,
                            .sTime = sTime,
                            .eTime = sTime + secondsFor(mathDistance(options.position, tPos), flight)});
    // The flag makes sure that the looper is registered once, however many effects home at a time.
    if (!std::exchange(_isAddedLoop, true)) scope().runEveryFrame(*this);
}

Handle<Effect> EffectCtl::playScaleEff(int effId, float baseLength, const EffectOptions& options) {
    // Unlike `playNormalEff`, this does not ask whether a scene has started. It needs a figure to
    // reach for, and a positive `baseLength` because the stretch is divided by it.
    const config::EffectRow* info = config::EffectData.effect.find(effId);
    Effect* effect = info && options.obj && baseLength > 0 ? addEffToLayer(*info, options, false) : nullptr;
    if (!effect) return {};

    // Anchored at the middle of its lower edge, the beam grows away from its position: a target
    // 400 pixels off with a `baseLength` of 200 gives a `scaleY` of 200 percent. The distance is
    // taken to the figure's map position, so `options.position` must be in map pixels too. Turning
    // the beam is left to `options.rotation`.
    effect->setArtAnchor({0.5, 0});
    effect->playEff(effId, {.position = options.position,
                            .rotation = options.rotation,
                            .scaleY = mathDistance(options.position, options.obj->getPixelPos()) / baseLength * 100,
                            .variant = options.variant});
    return effect;
}

void EffectCtl::playEffBySkill(int64_t skillId, SceneFigure& obj) {
    const config::SkillInjury* injury = config::SkillData.injured.find(skillId);
    if (!injury || injury->eff.empty()) return;
    const config::SkillRow* skill = config::SkillData.skill.find(skillId);
    const int shake = skill && obj.isMainRole() ? skill->shake : 0;

    // This may run frames later, so it holds the figure by handle and does nothing if the figure
    // is gone by then. The table rows are held by plain pointer and value.
    const auto play = [injury, shake, target = Handle<SceneFigure>(obj)] {
        if (!target) return;
        for (const int effId : injury->eff) {
            playNormalEff(effId, {.obj = target.get()});
            const EffectStage* stage = effectStage();
            if (shake > 0 && stage) stage->shakeCamera(shake);
        }
    };
    if (injury->edelay <= 0) return play();
    addFrame(injury->edelay, play);
}

void EffectCtl::loop(float, double) {
    const double now = sys::Time::instance->getNowTime();
    // Finished entries go before any is moved. Erasing one destroys its slot, which removes an
    // effect that still plays after its time is up.
    std::erase_if(_moveTarList, [&](const Homing& homing) { return !homing.eff || homing.eTime < now; });
    for (Homing& homing : _moveTarList) {
        if (homing.sTime <= now) homing.advance(now);
    }
}

void EffectCtl::Homing::advance(double now) {
    // Once the target is gone, the effect flies on to where it was last seen.
    if (tar) tPos = tar->getPixelPos();
    // The swing fades by a fifth each frame, 30 to 24 to 19.2, and snaps to 0 when below 5, so the
    // art settles on its course.
    rotate = std::abs(rotate) < kLeastSwing ? 0 : rotate * kSwing;
    const Vec2 cPos = floored(eff->getPosition());
    // With less than a frame left, a step at the pace that arrives on time would overshoot.
    const double framesLeft = std::max((eTime - now) * kFramesPerSecond, 1.0);
    // The step is worked out anew from the present position, which bends the path after a moving
    // target: with 0.2 s left there are 9 frames, so it covers a ninth of the remaining way.
    eff->setPosition(floored(lerp(cPos, tPos, static_cast<float>(1 / framesLeft))));
    // On the target there is no direction to take a heading from, so the last rotation stays.
    if (cPos != tPos) eff->setRotation(headingOf(cPos, tPos) + rotate);
}

}  // namespace game
