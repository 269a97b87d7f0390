// The cache times of sprite sheets, and the number of loading backgrounds.
#pragma once

#include "sys/SheetOptions.h"

namespace sys {

/// Seconds that a sheet stays loaded after its last release.
namespace CacheType {
inline constexpr double NORMAL = 10;
inline constexpr double ROLE_MODEL = 60;
inline constexpr double UI_MODEL = 5;
inline constexpr double OTHER_MODEL = 30;
}  // namespace CacheType

/// The number of loading backgrounds shipped.
inline constexpr int TOTAL_BG_NUM = 3;

}  // namespace sys
