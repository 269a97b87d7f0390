/*
 * Greys nodes, centres a row of them and looks up a parent through a handle whose node may be
 * gone; the functions share no state and do not call one another.
 */
#include "util/tools/Nodes.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widget.h"

namespace util::Tools {

void setGray(engine::Node& node, bool gray) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) sprite->setGrey(gray);
    if (auto* widget = dynamic_cast<engine::Widget*>(&node)) widget->setGrey(gray);
    if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(&node)) skeleton->setGrey(gray);
}

// With `left` 0, `width` 500, a gap of 20 and two nodes 100 wide, the total is 240, so they go to
// 130 and 250. A row wider than `width` starts before `left`. `scale` enters the measuring and is
// not set on the nodes.
void gameItemAutoAlign(std::span<engine::Node* const> nodes, float left, float width, float gap, float scale) {
    const auto pitch = [&](const engine::Node* node) { return node->getContentSize().width * scale + gap; };
    float total = 0;
    for (const engine::Node* node : nodes) total += pitch(node);

    float x = left + (width - total) / 2;
    for (engine::Node* node : nodes) {
        node->setPositionX(x);
        x += pitch(node);
    }
}

engine::Node* getParent(const engine::Handle<engine::Node>& node) {
    if (node) return node->getParent();
    engine::logWarning("空/被注销对象获取parent");
    return nullptr;
}

}  // namespace util::Tools
