// Packs drawn frames into the one picture of a sheet.
#pragma once

#include <string>
#include <vector>

#include "content/draw/Canvas.h"
#include "engine/sheet/SheetFile.h"

namespace content {

struct DrawnFrame {
    std::string name;
    Canvas canvas;          ///< Drawn at the sheet's density.
    engine::Insets insets;  ///< Nine-slice borders in design units, if it has any.
};

struct SheetOptions {
    float density = 1;
    PictureFormat format = PictureFormat::Png;
};

/// Cuts off transparent margins and stores frames that look the same once. A single frame fills the picture exactly.
/// Throws when two frames share a name or they do not all fit.
engine::SheetFile packSheet(const std::vector<DrawnFrame>& frames, SheetOptions options = {});

}  // namespace content
