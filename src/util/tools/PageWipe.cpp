/*
 * Turns a page by scaling a clip's stencil to zero width and back while one roller crosses over
 * and returns. `attach` moves the content into the clip and records the resting state: the window,
 * the stencil's full scale and the rollers' starts. `play` begins from that state, which `stop`
 * restores, so a turn cut short leaves no half-closed window or stray roller. All the actions
 * share one tag, by which they are stopped.
 */
#include "util/tools/PageWipe.h"

#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"

namespace util {
namespace {

/// The tag of the window's narrowing and widening, and of a roller's crossing.
constexpr int kWipeAction = 0x5C20;

}  // namespace

PageWipe::~PageWipe() {
    // The window's narrowing calls back into this object.
    if (_mask) _mask->stopActionByTag(kWipeAction);
}

void PageWipe::attach(engine::Node& content, engine::Owned<engine::Node> mask, const engine::Node& window,
                      std::array<engine::Node*, 2> rollers) {
    // Puts the rollers of an earlier attachment back before their places are read below; a roller
    // caught in mid-crossing would otherwise be remembered out of place.
    stop();
    engine::Node* parent = content.getParent();
    if (!parent || !mask) return;
    auto& clip = parent->add<engine::ClippingNode>();
    clip.setLocalZOrder(content.getLocalZOrder());
    // Measured before `content` is detached, as a window lying inside it would change its place in
    // the world with the move.
    const engine::Rect shown = window.getNodeToWorld().bounds({{}, window.getContentSize()});
    clip.addChild(content.detach());
    const engine::Vec2 low = clip.convertToNodeSpace(shown.origin);
    const engine::Vec2 high = clip.convertToNodeSpace({shown.maxX(), shown.maxY()});
    _window = {low, {high.x - low.x, high.y - low.y}};

    engine::Node& stencil = clip.setStencil(std::move(mask));
    const engine::Size own = stencil.getContentSize();
    // A mask 100 wide over a window 400 wide gets the scale 4. A mask without width or height
    // keeps 1 there, which avoids a division by zero.
    _fullScale = {own.width > 0 ? _window.size.width / own.width : 1,
                  own.height > 0 ? _window.size.height / own.height : 1};
    stencil.setAnchorPoint({0.5f, 0.5f});
    stencil.setPosition(_window.center());
    stencil.setScale(_fullScale);
    _mask = stencil;

    for (size_t side = 0; side < rollers.size(); ++side) {
        _rollers[side] = rollers[side];
        _rollerStarts[side] = rollers[side] ? rollers[side]->getPosition() : engine::Vec2{};
    }
}

void PageWipe::stop() {
    _playing = false;
    for (size_t side = 0; side < _rollers.size(); ++side) {
        if (!_rollers[side]) continue;
        _rollers[side]->stopActionByTag(kWipeAction);
        _rollers[side]->setPosition(_rollerStarts[side]);
    }
    if (!_mask) return;
    _mask->stopActionByTag(kWipeAction);
    _mask->setScale(_fullScale);
}

void PageWipe::play(Toward toward, std::function<void()> midpoint) {
    stop();
    if (!_mask) {
        if (midpoint) midpoint();
        return;
    }
    using namespace engine::action;
    const bool back = toward == Toward::Prev;
    // The window closes toward the edge that it is pinned to, the one the roller starts from.
    _mask->setAnchorPoint({back ? 1.f : 0.f, 0.5f});
    // The position moves with the anchor, so at full scale the stencil covers the same rectangle
    // whichever edge it is pinned to.
    _mask->setPosition({back ? _window.maxX() : _window.minX(), _window.center().y});
    _mask->runAction(sequence(scaleTo(kHalfSeconds, engine::Vec2{0, _fullScale.y}), call([midpoint] {
                                  if (midpoint) midpoint();
                              }),
                              scaleTo(kHalfSeconds, _fullScale), call([this] { _playing = false; })),
                     kWipeAction);
    const size_t moving = back ? 0 : 1;
    // The roller goes to the other one's start and returns to its own, in step with the window's
    // two halves.
    if (engine::Node* roller = _rollers[moving].get()) {
        roller->runAction(
            sequence(moveTo(kHalfSeconds, _rollerStarts[1 - moving]), moveTo(kHalfSeconds, _rollerStarts[moving])),
            kWipeAction);
    }
    _playing = true;
}

float PageWipe::openShare() const {
    if (!_mask || _fullScale.x == 0) return 0;
    return _mask->getScale().x / _fullScale.x;
}

}  // namespace util
