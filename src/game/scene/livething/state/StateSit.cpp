/*
 * Bobs a seated figure up and down at an even pace, counted in frames, and grounds it on leaving.
 */
#include "game/scene/livething/state/StateSit.h"

#include "game/scene/livething/LivethingObj.h"

namespace game {
namespace {

constexpr int kRiseFrames = 51;
constexpr float kBobStep = 0.2f;  // pixels a frame

}  // namespace

void StateSit::enter(const StateParam&) {
    _frame = 0;
    _ltObj.playStateAnim();
    _ltObj.setOffY(0);
}

void StateSit::loop(float, double) {
    _frame = (_frame + 1) % (2 * kRiseFrames);
    // Climbs for 51 frames to 10.2 pixels, then sinks for 51: frame 61 gives 41 steps, or 8.2
    // pixels.
    _ltObj.setOffY(kBobStep * static_cast<float>(kRiseFrames - std::abs(_frame - kRiseFrames)));
}

void StateSit::quit(NextState) {
    _ltObj.setOffY(0);
}

void StateSit::bobWith(const LivethingObj& other) {
    // If the other is not seated, the cast gives null and the own frame stays.
    if (const auto* seated = dynamic_cast<const StateSit*>(other.getState(other.getCurStateID()))) {
        _frame = seated->_frame;
    }
}

}  // namespace game
