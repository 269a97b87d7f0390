/*
 * Walks the node trees of four window layers and reports the first visible, touch-enabled widget
 * whose screen bounds meet the panel's.
 */
#include "game/notice/WindowCover.h"

#include <algorithm>

#include "engine/input/TouchTarget.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

constexpr sys::Layer kWindowCoverLayers[] = {sys::Layer::UI, sys::Layer::WIN, sys::Layer::CHAT,
                                             sys::Layer::WIN_UP_CHAT};

// Screen space makes nodes under different parents comparable.
engine::Rect windowCoverBounds(const engine::Node& node) {
    return node.getNodeToScreen().bounds({{}, node.getContentSize()});
}

bool windowCoverTakesTouches(const engine::Node& node, const engine::Rect& frame) {
    // Nothing below a hidden node shows, so its whole branch is skipped.
    if (!node.isVisible()) return false;
    const auto* target = dynamic_cast<const engine::TouchTarget*>(&node);
    if (target && target->isTouchEnabled() && windowCoverBounds(node).intersects(frame)) return true;
    // Children are searched even when their parent takes no touches or lies elsewhere, since a
    // child may reach beyond its parent's bounds.
    return std::ranges::any_of(node.getChildren(),
                               [&](const auto& child) { return windowCoverTakesTouches(*child, frame); });
}

}  // namespace

bool wouldCoverAWindow(const engine::Node& panel) {
    const engine::Rect frame = windowCoverBounds(panel);
    return std::ranges::any_of(kWindowCoverLayers, [&](sys::Layer layer) {
        return windowCoverTakesTouches(sys::LayerManager::instance->getLayer(layer), frame);
    });
}

}  // namespace game
