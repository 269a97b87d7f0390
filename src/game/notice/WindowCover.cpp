#include "game/notice/WindowCover.h"

#include <algorithm>

#include "engine/input/TouchTarget.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

constexpr sys::Layer kWindowLayers[] = {sys::Layer::UI, sys::Layer::WIN, sys::Layer::CHAT, sys::Layer::WIN_UP_CHAT};

engine::Rect screenBounds(const engine::Node& node) {
    return node.getNodeToScreen().bounds({{}, node.getContentSize()});
}

bool takesTouchesWithin(const engine::Node& node, const engine::Rect& frame) {
    if (!node.isVisible()) return false;
    const auto* target = dynamic_cast<const engine::TouchTarget*>(&node);
    if (target && target->isTouchEnabled() && screenBounds(node).intersects(frame)) return true;
    return std::ranges::any_of(node.getChildren(),
                               [&](const auto& child) { return takesTouchesWithin(*child, frame); });
}

}  // namespace

bool wouldCoverAWindow(const engine::Node& panel) {
    const engine::Rect frame = screenBounds(panel);
    return std::ranges::any_of(kWindowLayers, [&](sys::Layer layer) {
        return takesTouchesWithin(sys::LayerManager::instance->getLayer(layer), frame);
    });
}

}  // namespace game
