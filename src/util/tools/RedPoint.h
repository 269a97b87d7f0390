// The red dot that marks a node with something to collect or do.
#pragma once

#include "engine/scene/Node.h"

namespace util {

struct RedPointPlace {
    engine::Vec2 anchor{1, 1};
    engine::Vec2 position{1, 1};  ///< In fractions of the marked node's size.
    engine::Vec2 offset;
};

/// Attached to a button that another display has borrowed. While it has a value, a new dot stays hidden.
struct HomePosition {
    std::optional<engine::Vec2> position;
};

namespace Tools {

/// Adds or removes the dot. A dot that shows already is left as it is, and so is a dead node.
void addRedPoint(engine::Handle<engine::Node> node, bool show, const RedPointPlace& place = {});
/// A dot with a number in it. To change the number, remove the dot first.
void addRedPoint(engine::Handle<engine::Node> node, int number, const RedPointPlace& place = {});

bool hasRedPoint(const engine::Node& node);

}  // namespace Tools
}  // namespace util
