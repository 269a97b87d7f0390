/*
 * Adds up frame lengths and busy time and, once at least half a second has gathered, turns the
 * sums into one line of text, fits the layer around it and starts again from zero.
 */
#include "engine/app/FrameStats.h"

#include <limits>

#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "engine/text/Label.h"

namespace engine {

namespace {

constexpr double kRefreshSeconds = 0.5;
constexpr Vec2 kPadding{6, 2};

}  // namespace

FrameStats::FrameStats() : LayerColor(kBlack.withAlpha(160), {}), _label(add<Label>("", TextStyle{.fontSize = 14})) {
    setLocalZOrder(std::numeric_limits<int>::max());
    _label.setAnchorPoint({});
    _label.setPosition(kPadding);
}

void FrameStats::record(float dt, double busySeconds, const DrawList& list) {
    ++_frames;
    _seconds += dt;
    _busySeconds += busySeconds;
    if (_seconds < kRefreshSeconds) return;

    // Rate and work time are averages, so 25 frames in 0.5 s, 0.2 s of it at work, read 50.0 fps
    // and 8.0 ms; batches and quads describe this last list alone.
    _label.setString(fmt::format("{:.1f} fps  {:.1f} ms  {} batches  {} quads", _frames / _seconds,
                                 _busySeconds / _frames * 1000, list.getCommands().size(), list.getQuads().size()));
    const Size text = _label.getContentSize();
    setContentSize({text.width + 2 * kPadding.x, text.height + 2 * kPadding.y});
    _frames = 0;
    _seconds = _busySeconds = 0;
}

}  // namespace engine
