/*
 * Sets up five pools, each with a factory, a reset and a limit. `start` fills each one in advance,
 * and from then on an item that comes back passes through its pool's reset before it is kept for
 * the next user.
 */
#include "sys/PoolManager.h"

namespace sys {
namespace {

constexpr size_t kSpriteLimit = 200;
constexpr size_t kNodeLimit = 220;
constexpr size_t kImageLimit = 50;
constexpr size_t kTextLimit = 50;
// The advance fill rounds down: 8 * 2 / 5 makes 3 bars.
constexpr size_t kHpBarLimit = 8;

/// Leaves nothing of the last user behind, and hides the node.
void resetNode(engine::Node& node, engine::Vec2 anchor) {
    node.removeAllChildren();
    node.cleanup();
    node.resetProperties();
    node.setAnchorPoint(anchor);
    // `Pool::create` shows a reused node again, so a node is hidden only while it waits.
    node.setVisible(false);
}

void resetPlainNode(engine::Node& node) {
    resetNode(node, {});
    node.setContentSize({});
}

void resetSprite(engine::Sprite& sprite) {
    resetNode(sprite, engine::kAnchorCenter);
    sprite.getPicture() = {};
    sprite.setSpriteFrame({});
}

void resetText(engine::Text& text) {
    resetNode(text, engine::kAnchorCenter);
    text.setString("");
    text.setStyle({});
    text.setFieldWidth(0);
}

}  // namespace

// The lambda reads `createHpBar` each time a bar is made, so the game may still set it after this
// constructor, as long as `start` has not made the first bars. A returned bar gets only `cleanup`,
// not the rest of `resetNode`.
PoolManager::PoolManager()
    : spritePool(engine::make<engine::Sprite>, resetSprite, kSpriteLimit),
      nodePool(engine::make<engine::Node>, resetPlainNode, kNodeLimit),
      imagePool(engine::make<CImage>, &CImage::reset, kImageLimit),
      textPool(engine::make<engine::Text>, resetText, kTextLimit),
      hpBarPool([] { return createHpBar(); }, &engine::Node::cleanup, kHpBarLimit) {}

void PoolManager::start() {
    spritePool.fill();
    nodePool.fill();
    imagePool.fill();
    textPool.fill();
    hpBarPool.fill();
}

size_t PoolManager::getFreeNodeCount() const {
    return spritePool.getFreeNodeCount() + nodePool.getFreeNodeCount() + imagePool.getFreeNodeCount() +
           textPool.getFreeNodeCount() + hpBarPool.getFreeNodeCount();
}

void PoolManager::clear() {
    spritePool.clear();
    nodePool.clear();
    imagePool.clear();
    textPool.clear();
    hpBarPool.clear();
}

}  // namespace sys
