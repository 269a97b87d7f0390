// A picture of a sheet's frames with their names and sizes, for looking at art.
#pragma once

#include <string_view>

#include "content/draw/Canvas.h"
#include "engine/sheet/SheetFile.h"

namespace content {

/// Shows the frames whose names contain `filter`, at `zoom` pixels for each design unit, page after page.
Canvas drawContactSheet(const engine::SheetBook& book, std::string_view filter, float zoom);

}  // namespace content
