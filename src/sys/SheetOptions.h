// What a request for a sprite sheet can ask for: apart from the sheet manager and its other constants, so that whatever
// holds sheets through its scope reads only this.
#pragma once

#include <functional>

namespace engine {
class Sheet;
}

namespace sys {

/// A higher priority loads sooner.
namespace Priority {
inline constexpr int DEFAULT = 5;
}

/// Seconds that a sheet stays loaded after its last release; the other times are in `CSpriteConst.h`.
namespace CacheType {
inline constexpr double DEFAULT = 0;
}

struct SheetOptions {
    double cacheTime = CacheType::DEFAULT;  ///< The latest request's counts.
    int priority = Priority::DEFAULT;       ///< The first request's counts.
};

/// Gets null when the load failed. Never runs inside the request.
using SheetCallback = std::function<void(engine::Sheet*)>;

}  // namespace sys
