/*
 * Builds one small node tree, a touch panel and an arrow with its sprite, and moves it beside
 * whatever target a step names. updateData() places, turns and marks it, bob() keeps it swinging,
 * and a tap goes through clickCallBack() to GuideCtrl. While the tree has no parent _detached owns
 * it, otherwise the parent does, so it can end together with a window. layer() then builds a new
 * one, which is why methods that need the tree go through it or test the handles first.
 */
#include "game/guide/GuideArrow.h"

#include <array>

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/scene/ShapeNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Panel.h"
#include "game/effect/EffectCtl.h"
#include "game/guide/GuideCtrl.h"
#include "sys/CSpriteManager.h"

namespace game {
namespace {

constexpr int kFirstFrame = 101;
constexpr int kLastFrame = 108;
constexpr double kBobSeconds = 0.8;
/// The pace of the figures' animations.
constexpr int kFrameMs = 110;
constexpr int kFrameEffect = 1;
constexpr engine::Color kYellow{255, 255, 0, 255};
constexpr float kFrameWidth = 2;

// The bob is the far point of the swing in the layer's axes, so the arrow's own rotation does not
// turn it: on side 1, above the target, it is 50 down, and on side 3, at the left, 50 to the
// right.
struct DirLook {
    float rotation = 0;
    engine::Vec2 bob;
};

/// By direction, from 1.
constexpr std::array<DirLook, 8> kLooks{{
    {180, {0, -50}},
    {0, {0, 50}},
    {90, {50, 0}},
    {270, {-50, 0}},
    {315, {50, -50}},
    {45, {-50, -50}},
    {225, {50, 50}},
    {135, {-50, 50}},
}};

// Directions count from 1, so 4 reads entry 3. For 0 or anything above 8 the result is null, and
// the arrow neither turns nor swings.
const DirLook* lookOf(int dir) {
    return dir >= 1 && dir <= static_cast<int>(kLooks.size()) ? &kLooks[static_cast<size_t>(dir - 1)] : nullptr;
}

// The arrow becomes a sibling of its target, so a target without a parent offers no place for it.
bool isLive(const engine::Node& node) {
    return node.getParent() != nullptr;
}

}  // namespace

GuideArrow::GuideArrow() {
    build();
}

// Leaves the new tree in _detached until addTo() gives it a parent. _isPlayingArrow is cleared
// because the new sprite runs no animation yet, even if the lost one did.
void GuideArrow::build() {
    auto made = engine::make<engine::Node>();
    _layer = *made;
    auto& touch = made->add<engine::Panel>();
    touch.setTouchEnabled(true);
    touch.setSwallowTouches(false);
    // With the anchor at the corner, the position that updateData() sets is the panel's lower
    // left.
    touch.setAnchorPoint({});
    touch.setName("guideTouch");
    touch.addClickEventListener([this] { clickCallBack(); });
    _touch = touch;
    // Order 1 keeps the arrow above the effect, which is added at 0.
    auto& arrow = made->addChild(engine::make<engine::Node>(), 1);
    arrow.setName("guideArrow");
    _arrow = arrow;
    auto& anim = arrow.add<engine::Sprite>();
    // The image hangs from its top middle, so a rotation of 180 stands it above its point, as side
    // 1 needs.
    anim.setAnchorPoint({0.5f, 1});
    _anim = anim;
    _detached = std::move(made);
    _isPlayingArrow = false;
    _isReset = true;
}

engine::Node& GuideArrow::layer() {
    if (!_layer) build();  // it ended with a window that it stood in
    return *_layer;
}

engine::Node* GuideArrow::touchFrame() const {
    return _touch.get();
}

engine::Node* GuideArrow::getParent() const {
    return _layer && !_detached ? _layer->getParent() : nullptr;
}

engine::Vec2 GuideArrow::getWorldPos() const {
    return _layer ? _layer->convertToWorldSpace({}) : engine::Vec2{};
}

void GuideArrow::setPosition(engine::Vec2 point) {
    layer().setPosition(point);
}

void GuideArrow::runAction(engine::ActionPtr action) {
    layer().runAction(std::move(action));
}

void GuideArrow::setCameraMask(engine::CameraMask mask) {
    std::function<void(engine::Node&)> apply = [&](engine::Node& node) {
        node.setCameraMask(mask);
        for (const auto& child : node.getChildren()) apply(*child);
    };
    apply(layer());
}

void GuideArrow::addTo(engine::Node& parent) {
    engine::Node& moved = layer();
    // The layer has one owner at a time: it comes out of _detached, or off its present parent, and
    // goes to the new one.
    engine::Owned<engine::Node> owned = _detached ? std::move(_detached) : moved.detach();
    parent.addChild(std::move(owned), kZOrder);
}

// For a target of 100 by 40 anchored at its centre, side 1 gives {0, 20} and side 3 gives {-50,
// 0}. The corner directions 5 to 8 give zero, the anchor point itself.
engine::Vec2 GuideArrow::sideOffset(const engine::Node* target, int dir) {
    if (!target) return {};
    const engine::Size size = target->getContentSize();
    const engine::Vec2 anchor = target->getAnchorPoint();
    const float w = size.width;
    const float h = size.height;
    switch (dir) {
        case 1: return {w * 0.5f - w * anchor.x, h * (1 - anchor.y)};
        case 2: return {w * 0.5f - w * anchor.x, -h * anchor.y};
        case 3: return {-w * anchor.x, h * (0.5f - anchor.y)};
        case 4: return {w * (1 - anchor.x), h * (0.5f - anchor.y)};
        default: return {};
    }
}

float GuideArrow::dirAngle(int dir) {
    const DirLook* look = lookOf(dir);
    return look ? look->rotation : 0;
}

void GuideArrow::updateData(const config::GuideStep& step, engine::Node& target, bool keepPlace, bool noEffect) {
    // Such a target changes nothing: the arrow keeps the step it had.
    if (!isLive(target)) return;
    _curData = step;
    _tar = target;
    _curGuideId = step.id;

    // Comes before any use of _arrow, _anim or _touch, since it makes them anew if the old tree
    // has gone.
    engine::Node& shown = layer();
    const engine::Vec2 offset = sideOffset(&target, step.dir);
    if (!keepPlace) {
        shown.setPosition(target.getPosition() + offset);
        addTo(*target.getParent());
        setCameraMask(target.getCameraMask());
    }

    _arrow->setRotation(dirAngle(step.dir));
    // A step that follows without a reset keeps the running animation and swing; starting them
    // again would stack a second loop on the same nodes.
    if (!_isPlayingArrow) {
        _isPlayingArrow = true;
        if (sys::CSpriteManager::instance->hasLoaded(kSheet)) {
            _anim->loadCSprite(kSheet, fmt::format("{}.png", kFirstFrame));
            const engine::Animation frames =
                sys::CSpriteManager::instance->createAnimateByInfo(kSheet, kFirstFrame, kLastFrame, {kFrameMs});
            _anim->runAction(engine::action::forever(engine::action::animate(frames)));
        }
        bob();
    }

    // The touch frame covers the target's own rectangle, whatever the arrow's side.
    const engine::Size size = keepPlace ? engine::Size{} : target.getContentSize();
    const engine::Vec2 anchor = target.getAnchorPoint();
    // With keepPlace the size is empty, because the layer has not been moved to this target and
    // must not take taps for it.
    _touch->setContentSize(size);
    // The layer's origin lies at the target's anchor plus the offset, so the offset is taken off
    // again. For the centred 100 by 40 target on side 1 this is {-50, -20} - {0, 20} = {-50, -40}.
    _touch->setPosition(engine::Vec2{-size.width * anchor.x, -size.height * anchor.y} - offset);
    clearMarks();
    // 1 draws the frame, a larger number is itself the effect's id, and 0 marks nothing.
    if (!noEffect && step.eff == kFrameEffect) {
        auto& frame = shown.add<engine::ShapeNode>();
        frame.drawRect({_touch->getPosition(), size}, {.outline = kYellow, .outlineWidth = kFrameWidth});
        _frame = frame;
    } else if (!noEffect && step.eff > kFrameEffect) {
        _eff = EffectCtl::playNormalEff(
            step.eff, {.position = _touch->getPosition() + size.center(), .parent = &shown, .z = 0, .isUI = true});
    }
    // Also hides the fairy that an earlier step left, when this one has none.
    showFairy(!step.beauty.empty() && !keepPlace);
    _isReset = false;
}

// One swing takes 0.8 seconds out and 0.8 back, then calls this again. The direction is read anew
// for each half, so a new step is picked up without a restart, and the chain ends once the step is
// cleared.
void GuideArrow::bob() {
    if (!_arrow || !_curData) return;
    const DirLook* look = lookOf(_curData->dir);
    if (!look) return;
    using namespace engine::action;
    _arrow->runAction(sequence(moveTo(kBobSeconds, look->bob), call([this] {
                                   const DirLook* now = _curData ? lookOf(_curData->dir) : nullptr;
                                   if (!now) return;
                                   _arrow->runAction(sequence(moveTo(kBobSeconds, {}), call([this] { bob(); })));
                               })));
}

void GuideArrow::clearMarks() {
    if (_frame) _frame->removeFromParent();
    if (_eff) _eff->removeFromParent();
    _frame = nullptr;
    _eff = nullptr;
}

void GuideArrow::showFairy(bool show) {
    if (!GuideCtrl::instance) return;
    if (show) {
        GuideCtrl::instance->showFairy(layer(), _curGuideId);
    } else {
        GuideCtrl::instance->hideFairy();
    }
}

void GuideArrow::clickCallBack() {
    if (_isReset || !_curData) return;
    // A copy, because reset() empties _curData and a reference would dangle if that happened
    // during the call.
    const config::GuideStep step = *_curData;
    GuideCtrl::instance->cleanTarget(step, true, false, true);
}

void GuideArrow::reset() {
    if (_layer) {
        showFairy(false);
        clearMarks();
        // Ends the swing's chain of callbacks and puts the arrow back at its origin, so that the
        // next updateData() can start from rest.
        _arrow->stopAllActions();
        _arrow->setPosition({});
        _arrow->setRotation(0);
        _arrow->setScale(1);
        _anim->stopAllActions();
        _layer->stopAllActions();
        _layer->setScale(1);
        // Taking the layer back from its parent keeps it from ending with a window, so it can be
        // used again.
        if (!_detached) _detached = _layer->detach();
    }
    _curData.reset();
    _tar = nullptr;
    _curGuideId = 0;
    _isPlayingArrow = false;
    _isReset = true;
}

}  // namespace game
