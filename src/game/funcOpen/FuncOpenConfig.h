// What the rest of the client can do with a function, by its atom, without knowing the feature behind it.
#pragma once

#include <functional>
#include <string_view>

#include "data/fields/Value.h"

namespace game {

struct FuncOpenEntry {
    std::function<void(const Value& param)> openView;
};

namespace FuncOpenConfig {

/// Null for an atom without an entry.
const FuncOpenEntry* find(std::string_view atom);

}  // namespace FuncOpenConfig
}  // namespace game
