// A growth line's blessing on a loading bar: the value against the step's maximum, with a glint at the head of the
// fill. The advancement screen and its exit warning draw the same bar.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "game/effect/EffectSlot.h"

namespace engine {
class LoadingBar;
}

namespace game {

/// The glint that rides the head of the fill.
inline constexpr int kBlessingGlintEffect = 30004;
inline constexpr int kBlessingGlintZ = 999;
/// How far the glint stands back from the fill's end, and above the bar's middle.
inline constexpr float kBlessingGlintBack = 18;
inline constexpr float kBlessingGlintRise = 2;

class BlessingBar {
public:
    /// 0 for a maximum of 0 or less, and never above 100, whatever the server sends.
    static double percentOf(int64_t value, int64_t maximum);

    /// Fills the bar and moves its glint, which it makes when there is none and removes for an empty bar.
    void show(engine::LoadingBar& bar, int64_t value, int64_t maximum);
    void clear() { _glint.reset(); }
    bool hasGlint() const { return static_cast<bool>(_glint); }

private:
    EffectSlot _glint;
    engine::Handle<engine::LoadingBar> _bar;
};

}  // namespace game
