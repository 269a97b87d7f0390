// The figure with which the main screen previews the next function to unlock.
#pragma once

#include "data/cfg/FunOpenData.h"
#include "engine/scene/Node.h"
#include "sys/Registry.h"

namespace game {

/// Shows the row's figure at the origin of `holder`, for as long as that node lives.
void showPreviewModel(engine::Node& holder, const config::FunctionPreview& row);

/// How the preview finds the skin of an advancement line's look at a step, which the line's feature knows:
///
///     const GrownLookSkinRegistration kPreviewSkin(&ExteriorCtrl::getSkin);
struct GrownLookSkin {
    int (*skinOf)(int line, int step);
};
using GrownLookSkinRegistration = sys::Registration<GrownLookSkin>;

}  // namespace game
