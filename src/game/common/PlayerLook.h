// Another player's looks as the player information answers carry them, for the figures of the screens that show them.
#pragma once

#include <vector>

#include "data/proto/proto_173.h"
#include "game/common/ShowTemplate.h"

namespace game {

/// The parts whose attribute numbers the table knows; the rest are left out.
Look lookOf(const std::vector<proto::ShowArg>& showArgs);

}  // namespace game
