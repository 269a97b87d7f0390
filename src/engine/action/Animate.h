// Plays an animation's frames once on a sprite, and leaves the last one showing.
#pragma once

#include "engine/action/Action.h"
#include "engine/render/Animation.h"

namespace engine::action {

/// Fails when it starts on a node that is no `Sprite`.
ActionPtr animate(Animation animation);

}  // namespace engine::action
