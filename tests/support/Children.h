// Finds the children of one class, for tests that count effects and numbers.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace support {

template <class T>
std::vector<T*> childrenOf(const engine::Node& parent) {
    std::vector<T*> found;
    for (const auto& child : parent.getChildren()) {
        if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
    }
    return found;
}

}  // namespace support
