/*
 * Plays one row of the effect table on a scene node: it places, turns and scales itself, waits out
 * the row's start delay, then hands the art to an `AnimBase`. `playEff` and `flyTo` both wait
 * through `afterFrames`, whose timers live in `_scope`. As `playEff` ends that scope before it
 * starts, `flyTo` has to come after it. The cleanup of the node calls `dispose`, and from then on
 * the guarded methods do nothing and the height reads 0.
 */
#include "game/effect/Effect.h"

#include "data/cfg/EffectData.h"
#include "engine/action/Actions.h"
#include "engine/scene/ShapeNode.h"
#include "game/effect/AnimBase.h"
#include "game/effect/EffectConst.h"
#include "game/effect/FigureMarks.h"
#include "sys/PathDefine.h"

namespace game {

using namespace engine::action;

namespace {

constexpr engine::Rect kOriginMarker{{}, {5, 5}};
constexpr engine::Color kOriginMarkerColor{24, 255, 0};

// A given percent wins even when it is 0: 150 becomes 1.5, and only an absent value falls back to
// the row.
float scaleOf(std::optional<float> givenPercent, int rowPercent) {
    return givenPercent ? *givenPercent / 100 : config::scaleFactor(rowPercent);
}

double secondsOf(int milliseconds) {
    return milliseconds / 1000.0;
}

}  // namespace

Effect::Effect(bool isUI, bool isMainRole) : _anim(std::make_unique<AnimBase>(isUI)), _isMainRole(isMainRole) {
    _anim->addTo(*this);
    addCleanupListener([this] { dispose(); });
    if (figureMarks.showObjPos) {
        addChild(engine::make<engine::ShapeNode>(), LTModelIdx::TOP_IDX)
            .drawRect(kOriginMarker, {.outline = kOriginMarkerColor});
    }
}

Effect::~Effect() = default;

void Effect::playEff(int effId, const Look& look) {
    if (_isDispose) return;
    _effId = effId;
    const config::EffectRow* info = config::EffectData.effect.find(effId);
    if (!info) return;

    setPosition(look.position);
    setRotation(look.rotation != 0 ? look.rotation : static_cast<float>(info->rotation));
    setScale({scaleOf(look.scaleX, info->scalex), scaleOf(look.scaleY, info->scaley)});
    // A wait left from an earlier call would otherwise still start its own art on this node.
    _scope.end();
    afterFrames(info->sdelay, [this, info, variant = look.variant] { realPlayAnim(*info, variant); });
}

void Effect::realPlayAnim(const config::EffectRow& info, std::optional<int> variant) {
    if (info.fadein > 0) {
        setOpacity(0);
        runAction(fadeIn(secondsOf(info.fadein)));
    }
    // Replaces the scale set in `playEff`, on both axes: from 50 to 120 in 300 ms starts at 0.5
    // and reaches 1.2 after 0.3 s.
    if (info.aniscale) {
        setScale(static_cast<float>(info.aniscale->from) / 100);
        runAction(scaleTo(secondsOf(info.aniscale->milliseconds), static_cast<float>(info.aniscale->to) / 100));
    }
    _anim->setFlippedX(info.flippedX == 1);
    _anim->playEff(sys::PathDefine::getEffPath(info.src, variant), _effId,
                   {info.sframe, info.eframe, info.list, info.delay},
                   {.isLoop = info.isloop == 1, .callback = [this] { remove(); }, .roleCache = _isMainRole});
}

void Effect::flyTo(engine::Vec2 end, double seconds, int delayFrames) {
    if (_isDispose) return;
    afterFrames(delayFrames, [this, end, seconds] { runAction(sequence(moveTo(seconds, end), removeSelf())); });
}

void Effect::afterFrames(int frames, const std::function<void()>& step) {
    // With no frames to wait the step runs inside this call, so a row without a delay has started
    // its art by the time `playEff` returns.
    if (frames <= 0) return step();
    _scope.addFrame(frames, step);
}

void Effect::dispose() {
    // Set before the scope and the art end, so that a call coming back into the effect meanwhile
    // meets the guards.
    _isDispose = true;
    _scope.end();
    _anim->dispose();
}

void Effect::setArtAnchor(engine::Vec2 anchor) {
    if (!_isDispose) _anim->getAnim().setAnchorPoint(anchor);
}

float Effect::getContentHeight() const {
    return _isDispose ? 0 : _anim->getAnim().getContentSize().height;
}

void Effect::setArtShownCallback(std::function<void()> callback) {
    if (!_isDispose) _anim->setLoadComCallBack(std::move(callback));
}

void EffectSlot::reset() {
    // The slot is emptied before the effect is removed, so whoever looks at it during the removal
    // finds it empty.
    if (Effect* effect = std::exchange(_effect, {}).get()) effect->remove();
}

Effect* EffectSlot::get() const {
    return _effect && !_effect->isDisposed() ? _effect.get() : nullptr;
}

}  // namespace game
