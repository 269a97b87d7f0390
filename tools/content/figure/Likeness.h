// Portraits drawn from the figures themselves, so that a list's head is the one who stands in the field.
#pragma once

#include <vector>

#include "content/template/FrameRecipe.h"

namespace content {

/// Each frame that names a "figure" ("monster/9201", as in art/figures/) is given that figure's drawing at rest,
/// facing the viewer, as the SVG `figure` (y-down, the foot point at 0 0, at size 1), and the square of it that a
/// portrait shows: its centre `x`, `y` and its `side`. The rig's "portrait" gives the square; a rig without one, or
/// whose square has no side for this figure, shows the whole figure.
void giveLikenesses(Workspace& workspace, std::vector<FrameRecipe>& frames);

}  // namespace content
