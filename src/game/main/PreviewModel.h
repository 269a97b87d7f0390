// The figure with which the main screen previews the next function to unlock.
#pragma once

#include "data/cfg/FunOpenData.h"
#include "engine/scene/Node.h"

namespace game {

/// Shows the row's figure at the origin of `holder`, for as long as that node lives.
void showPreviewModel(engine::Node& holder, const config::FunctionPreview& row);

}  // namespace game
