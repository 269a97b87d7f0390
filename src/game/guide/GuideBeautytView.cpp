/*
 * Shows a painting through a clipping mask whose scale and place decide how much of it is seen,
 * with the two rods moved to match. Opening puts the painting under the clip and measures the
 * mask's full scale, on which the other methods rely, so they may run only between opening and
 * closing. Unrolling grows the mask about its centre, while the strip and the timed change of
 * height hang it from the painting's top. stopShowAnim() returns the mask and rods to the open
 * state from either.
 */
#include "game/guide/GuideBeautytView.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

constexpr float kSpare = 150;
constexpr double kShowSeconds = 0.5;
constexpr double kDefaultFadeSeconds = 2;
constexpr float kStripHeight = 258.33f;
constexpr float kOpenShare = 0.6f;
constexpr int kShowAction = 1;
constexpr int kOpaque = 255;

}  // namespace

void GuideBeautytView::init() {
    _uiPath = "src/data/ui/guide/GuideBeautyUI";
}

void GuideBeautytView::openViewCallBack() {
    // The rods' places in the layout are the open ones; the unrolling ends there.
    _upPos = node("upJuan").getPosition();
    _downPos = node("downJuan").getPosition();

    engine::Node& painting = node("beauty");
    auto& clip = root().add<engine::ClippingNode>();
    // The stencil only shapes the clip and is never seen, so it may be opaque.
    auto& stencil = clip.setStencil(engine::make<engine::Sprite>("res/newui/common.csprite", "frame_3.png"));
    const engine::Size pixel = stencil.getContentSize();
    const engine::Size size = paintingSize();
    // The mask reaches 150 beyond the painting on each side. A painting of 600 by 900 and a
    // stencil of 30 by 30 give (600 + 300) / 30 = 30 and (900 + 300) / 30 = 40.
    _fullScale = {(size.width + 2 * kSpare) / pixel.width, (size.height + 2 * kSpare) / pixel.height};
    stencil.setScale(_fullScale);
    stencil.setPosition(painting.getPosition());
    // Only what hangs under the clip is cut by the stencil, so the painting has to move there.
    if (engine::Owned<engine::Node> moved = painting.detach()) clip.addChild(std::move(moved));
    _clip = clip;
    _mask = stencil;
}

void GuideBeautytView::closeViewCallBack() {
    _clip = {};
    _mask = {};
}

// The size as drawn: the content size leaves out the node's own scale, so 800 by 1000 at 0.5 is
// 400 by 500.
engine::Size GuideBeautytView::paintingSize() const {
    const engine::Node& painting = node("beauty");
    const engine::Size size = painting.getContentSize();
    return {size.width * painting.getScale().x, size.height * painting.getScale().y};
}

void GuideBeautytView::playShowAnim(std::function<void(int)> callback, int arg) {
    using namespace engine::action;
    engine::Node& up = node("upJuan");
    engine::Node& down = node("downJuan");
    const float middle = node("beauty").getPosition().y;
    // Both rods start at the same height, and the upper one must cover the lower.
    up.setLocalZOrder(2);
    down.setLocalZOrder(1);
    // An unrolling still under way ends here, and its callback is not called.
    mask().stopAllActions();
    // hangMask() may have left the anchor at the top edge; from the centre the mask opens up and
    // down alike.
    mask().setAnchorPoint(engine::kAnchorCenter);
    mask().setPosition(node("beauty").getPosition());
    // The mask starts at half its full height, not at nothing: 600 of 1200 for a painting 900
    // tall.
    mask().setScale({_fullScale.x, _fullScale.y / 2});
    up.setPositionY(middle);
    down.setPositionY(middle);
    up.runAction(moveTo(kShowSeconds, _upPos), kShowAction);
    down.runAction(moveTo(kShowSeconds, _downPos), kShowAction);
    mask().runAction(sequence(scaleTo(kShowSeconds, _fullScale), call(guard([callback, arg] {
                                  if (callback) callback(arg);
                              }))),
                     kShowAction);
}

void GuideBeautytView::stopShowAnim() {
    // The callback is the last step of the mask's sequence, so stopping it here means that it
    // never comes.
    for (engine::Node* moving : {&node("upJuan"), &node("downJuan"), &mask()}) moving->stopAllActions();
    node("upJuan").setPosition(_upPos);
    node("downJuan").setPosition(_downPos);
    mask().setAnchorPoint(engine::kAnchorCenter);
    mask().setPosition(node("beauty").getPosition());
    mask().setScale(_fullScale);
    // hidePartAlphaAnim() may have faded the painting.
    node("beauty").setOpacity(kOpaque);
}

void GuideBeautytView::setPartShow(int n) {
    // With 3, parts 1 to 3 show and 4 and 5 are hidden; 0 hides them all.
    for (int part = 1; part <= PART_NUM; ++part) setVisible(fmt::format("part{}", part), part <= n);
}

void GuideBeautytView::hidePartAlphaAnim(std::optional<double> seconds) {
    using namespace engine::action;
    // Passing 2 differs from passing nothing: the time is the same, but only a given time fades
    // the painting as well.
    const double time = seconds.value_or(kDefaultFadeSeconds);
    for (int part = 1; part <= PART_NUM; ++part) node(fmt::format("part{}", part)).runAction(fadeOut(time));
    if (seconds) node("beauty").runAction(fadeOut(time));
}

void GuideBeautytView::setScale(float x, float y) {
    root().setScale({x, y});
}

engine::Vec2 GuideBeautytView::getPartPos(int index) const {
    return node(fmt::format("part{}", index)).getPosition();
}

void GuideBeautytView::hangMask(float height) {
    const engine::Node& painting = node("beauty");
    const engine::Size pixel = mask().getContentSize();
    // Takes the painting's position to be its centre.
    const float top = painting.getPosition().y + paintingSize().height / 2;
    // Anchored at its top edge, the mask changes height only downwards. With a stencil 30 tall, a
    // height of 300 is a scale of 10.
    mask().setAnchorPoint({0.5f, 1});
    mask().setPosition(painting.getPosition().x, top);
    mask().setScale({_fullScale.x, height / pixel.height});
}

void GuideBeautytView::showTaskPanel() {
    hangMask(kStripHeight);
    const float top = node("beauty").getPosition().y + paintingSize().height / 2;
    // The lower rod lies on the strip's lower edge: with the top at 450 that is 191.67.
    node("downJuan").setPositionY(top - kStripHeight);
}

void GuideBeautytView::runScaleYAnim(float height, double seconds) {
    using namespace engine::action;
    // A height of 300 opens the mask to 300 / 0.6 = 500.
    const float open = height / kOpenShare;
    const float top = node("beauty").getPosition().y + paintingSize().height / 2;
    const float pixel = mask().getContentSize().height;
    // The motion starts from the painting's whole height, whatever was shown before: a painting
    // 900 tall goes from 900 to 500 in that example.
    hangMask(paintingSize().height);
    engine::Node& down = node("downJuan");
    down.setPositionY(top - paintingSize().height);
    mask().runAction(scaleTo(seconds, {_fullScale.x, open / pixel}));
    // The same time and the same distance as the mask's lower edge keep the rod on that edge all
    // the way.
    down.runAction(moveTo(seconds, {down.getPosition().x, top - open}));
}

}  // namespace game
