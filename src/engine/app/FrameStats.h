// The frame statistics of a debug build, in the bottom-left corner: rate, time at work, batches and quads.
#pragma once

#include "engine/scene/LayerColor.h"

namespace engine {

class Label;

class FrameStats final : public LayerColor {
public:
    FrameStats();

    /// Counts a frame that was `dt` seconds long, `busySeconds` of them at work.
    void record(float dt, double busySeconds, const DrawList& list);

private:
    Label& _label;
    int _frames = 0;
    double _seconds = 0;
    double _busySeconds = 0;
};

}  // namespace engine
