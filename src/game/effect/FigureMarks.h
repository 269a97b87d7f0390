// The developers' marks on new figures and effects.
#pragma once

#include "sys/RunValue.h"

namespace game {

struct FigureMarks {
    bool showObjPos = false;   ///< Marks the origin of each new figure and effect.
    bool showObjArea = false;  ///< Outlines the touch area of each new figure.
};

inline sys::RunValue<FigureMarks> figureMarks;

}  // namespace game
