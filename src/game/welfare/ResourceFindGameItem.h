// The small item cell of the find-back dialogs' strips, which the beauty dungeon's reward list shows too: the shared
// reward-list cell, which takes the server's rewards and the tables' gains alike.
#pragma once

#include "game/common/SmallGameItem.h"

namespace game {

using ResourceFindGameItem = SmallGameItem;

}  // namespace game
