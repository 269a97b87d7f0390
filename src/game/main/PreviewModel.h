// The figure with which the main screen previews the next function to unlock.
#pragma once

#include "data/cfg/FunOpenData.h"
#include "engine/scene/Node.h"

namespace game {

/// Shows the row's figure at the origin of `holder`, for as long as that node lives.
void showPreviewModel(engine::Node& holder, const config::FunctionPreview& row);

/// How the preview finds the skin of an advancement line's look at a step, which the line's feature knows:
///
///     const GrownLookSkinRegistration kPreviewSkin(&ExteriorCtrl::getSkin);
struct GrownLookSkinRegistration {
    using SkinOf = int (*)(int line, int step);
    explicit GrownLookSkinRegistration(SkinOf skinOf);
    ~GrownLookSkinRegistration();
    GrownLookSkinRegistration(const GrownLookSkinRegistration&) = delete;
    GrownLookSkinRegistration& operator=(const GrownLookSkinRegistration&) = delete;
};

}  // namespace game
