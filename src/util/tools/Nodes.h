// Small things done to nodes of any kind.
#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace util::Tools {

/// Draws a sprite, a widget or a skeleton in shades of grey. Its children keep their colours.
void setGray(engine::Node& node, bool gray = true);
inline void delGray(engine::Node& node) {
    setGray(node, false);
}

/// Centres a row of equally wide nodes in the `width` that begins at `left`. A gap follows each, the last one too.
void gameItemAutoAlign(std::span<engine::Node* const> nodes, float left, float width, float gap, float scale = 1);

/// Null, with a line in the log, when the node is gone.
engine::Node* getParent(const engine::Handle<engine::Node>& node);

}  // namespace util::Tools
