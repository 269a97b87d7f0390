// The far view behind a map: ranges of peaks that fade into a sea of cloud, as in an ink painting.
#pragma once

#include "content/draw/Canvas.h"
#include "content/map/Theme.h"

namespace content {

Canvas paintBackdrop(engine::Size size, const Theme& theme, uint32_t seed);

}  // namespace content
