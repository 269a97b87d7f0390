// The frame animations of the figures shown in windows.
#pragma once

#include "data/cfg/Frames.h"

namespace config {

struct UiModelRow {
    int startFrame = 0;
    int endFrame = 0;
    FrameDelays delay;
    int offx = 0;
    int offy = 0;
    float scale = 1;   ///< A factor, not a percentage.
    std::string path;  ///< The sheet's folder below "res/model".
    FIELDS(startFrame, endFrame, delay, offx, offy, scale, path)

    std::vector<FrameStep> steps() const { return frameSteps(startFrame, endFrame, {}, delay); }
    void checkReferences() const { steps(); }
};

struct UiModelTables {
    Rows<std::string, UiModelRow> model;  ///< By skin id and "stand" or, for some, "dance": "101_stand".
    FIELDS(model)
};

extern const UiModelTables& UiModelData;

}  // namespace config
