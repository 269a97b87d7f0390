// The frame animations of the figures in the scene.
#pragma once

#include "data/cfg/Frames.h"

namespace config {

struct ModelRow {
    int startFrame = 0;
    int endFrame = 0;
    FrameDelays delay;
    std::vector<int> list;  ///< Frames to play instead of the range.
    int offx = 0;           ///< From the foot point; negated when the figure faces left.
    int offy = 0;
    int scalex = 0;  ///< See `scaleFactor`.
    int scaley = 0;
    FIELDS(startFrame, endFrame, delay, list, offx, offy, scalex, scaley)

    std::vector<FrameStep> steps() const { return frameSteps(startFrame, endFrame, list, delay); }
    void checkReferences() const { steps(); }
};

struct ModelTables {
    Rows<std::string, ModelRow> model;  ///< By model id, action and direction number: "101_stand_2".
    FIELDS(model)
};

extern const ModelTables& ModelData;

}  // namespace config
