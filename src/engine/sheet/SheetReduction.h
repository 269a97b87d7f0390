// A sheet drawn for larger windows than the display can hold, brought down to the density that the display can show.
#pragma once

#include "engine/render/Image.h"
#include "engine/sheet/SheetFile.h"

namespace engine {

/// The whole number by which a sheet of `density` can be divided and still give at least `mostPixelsPerUnit`; 1 when
/// it cannot be divided.
int reductionFor(float density, float mostPixelsPerUnit);

/// Divides the sheet's density by `factor`. Each frame is averaged in blocks of `factor` x `factor` pixels counted from
/// its own corner, as a filtered drawing at that scale averages it, with what lies outside the frame taken as
/// transparent, so that no frame takes in its neighbour's pixels. Its place in design units stays; a frame whose size
/// is not a multiple of the factor gains a transparent fraction of a unit at its right and bottom. `picture` may be
/// without pixels, when only the frames are wanted.
void reduceSheet(SheetFile& file, Image& picture, int factor);

}  // namespace engine
