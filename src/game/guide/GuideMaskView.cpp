/*
 * Rebuilds its layout on opening so that the picture is drawn through a clipping node whose
 * stencil is the blot. Playing a part then swaps the picture, puts the small blot on its middle
 * and lets it grow until the whole picture shows, with an effect on top. The view must be open
 * before a part is played, since opening makes the stencil.
 */
#include "game/guide/GuideMaskView.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "game/effect/EffectCtl.h"

namespace game {
namespace {

constexpr const char* kSheet = "res/newui/guideBeauty.csprite";
constexpr float kAlphaThreshold = 0.0156f;
/// The blot outgrows the picture by this much, so that its soft edge leaves no corner covered.
constexpr float kOvergrowth = 300;
constexpr float kStartScale = 0.1f;
constexpr float kEndScale = 1.5f;
constexpr double kGrowSeconds = 2;
constexpr double kHoldSeconds = 0.5;

}  // namespace

void GuideMaskView::init() {
    _uiPath = "src/data/ui/guide/GuideMaskUI";
}

void GuideMaskView::openViewCallBack() {
    // The content leaves the tree first, so that it can come back as a child of the clipping node;
    // outside that node the stencil would not cut it.
    engine::Owned<engine::Node> content = node("content").detach();
    get<engine::Node>("black").setOpacity(0);
    auto& mask = get<engine::Sprite>("mask");
    // The stencil is never drawn for itself, and its opacity is what the blot lets through.
    _maskSize = mask.getContentSize();
    engine::Owned<engine::Node> stencil = mask.detach();

    auto clip = engine::make<engine::ClippingNode>();
    clip->setInverted(false);
    clip->setAlphaThreshold(kAlphaThreshold);
    // The clipping node owns the stencil from here on; the handle is kept to scale and move it.
    _mask = engine::checkedCast<engine::Sprite>(clip->setStencil(std::move(stencil)));
    clip->addChild(std::move(content));
    root().addChild(std::move(clip), 0);
}

void GuideMaskView::closeViewCallBack() {
    if (_eff) _eff->removeFromParent();
    _eff = nullptr;
}

void GuideMaskView::playPartAnim(int part, std::function<void()> callback) {
    auto& picture = get<engine::Sprite>("img");
    picture.loadCSprite(kSheet, fmt::format("{}.png", part));
    // Read after the new picture is loaded, because both the middle and the final scale follow its
    // size.
    const engine::Size size = picture.getContentSize();
    const engine::Vec2 centre = picture.getPosition() + size.center();
    // A picture 500 wide under a blot 400 wide gives (500 + 300) / 400 = 2, which kEndScale raises
    // to a final scale of 3.
    const engine::Vec2 target{(size.width + kOvergrowth) / _maskSize.width,
                              (size.height + kOvergrowth) / _maskSize.height};

    using namespace engine::action;
    // Ends a part that is still growing, so its callback does not run after the new one has
    // started.
    _mask->stopAllActions();
    _mask->setPosition(centre);
    _mask->setScale(kStartScale);
    _mask->runAction(
        sequence(scaleTo(kGrowSeconds, target * kEndScale), delay(kHoldSeconds), call([callback = std::move(callback)] {
                     if (callback) callback();
                 })));

    if (_eff) _eff->removeFromParent();
    _eff = EffectCtl::playNormalEff(kEffect, {.position = centre, .parent = &root(), .z = 1, .isUI = true});
}

void GuideMaskView::stopAction() {
    // The callback is the last step of the stopped sequence, so it is dropped too, and the blot
    // stays at the size it had reached.
    if (_mask) _mask->stopAllActions();
}

}  // namespace game
