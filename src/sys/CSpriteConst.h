// What a request for a sprite sheet can ask for.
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

/// Seconds that a sheet stays loaded after its last release.
namespace CacheType {
inline constexpr double DEFAULT = 0;
inline constexpr double NORMAL = 10;
inline constexpr double ROLE_MODEL = 60;
inline constexpr double UI_MODEL = 5;
inline constexpr double OTHER_MODEL = 30;
}  // namespace CacheType

/// The number of loading backgrounds shipped.
inline constexpr int TOTAL_BG_NUM = 3;

struct SheetOptions {
    double cacheTime = CacheType::DEFAULT;  ///< The latest request's counts.
    int priority = Priority::DEFAULT;       ///< The first request's counts.
};

/// Gets null when the load failed. Never runs inside the request.
using SheetCallback = std::function<void(engine::Sheet*)>;

}  // namespace sys
