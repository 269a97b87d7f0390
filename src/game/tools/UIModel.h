// A standing figure for a window.
#pragma once

#include "game/scene/livething/anim/AnimBase.h"

namespace util::Tools {

/// Shows in `parent` for as long as the result is kept. Empty for a skin that has no such animation.
[[nodiscard]] engine::Owned<game::AnimBase> createUIModelAnim(int skinId, engine::Node& parent, bool isChild = false);

}  // namespace util::Tools
