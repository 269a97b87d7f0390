/*
 * Sets a loading bar's fill and keeps one glint at the end of it, moved rather than made anew
 * while the bar stays the same.
 */
#include "game/tools/BlessingBar.h"

#include <algorithm>

#include "engine/ui/LoadingBar.h"
#include "game/effect/Effect.h"
#include "game/effect/EffectCtl.h"

namespace game {

double BlessingBar::percentOf(int64_t value, int64_t maximum) {
    if (maximum <= 0 || value <= 0) return 0;
    return std::min(static_cast<double>(value) / static_cast<double>(maximum) * 100, 100.0);
}

void BlessingBar::show(engine::LoadingBar& bar, int64_t value, int64_t maximum) {
    const double percent = percentOf(value, maximum);
    bar.setPercent(percent);
    if (percent <= 0) return clear();

    // The glint was made on the former bar, so another bar needs its own.
    if (_bar != &bar) _glint.reset();
    _bar = bar;
    const engine::Size size = bar.getContentSize();
    // On a bar 200 wide at 50 percent, x is 200 * 0.5 - 18 = 82.
    const engine::Vec2 head{size.width * static_cast<float>(percent / 100) - kBlessingGlintBack,
                            size.height / 2 + kBlessingGlintRise};
    if (_glint) {
        _glint->setPosition(head);
    } else {
        _glint = EffectCtl::playUiEff(kBlessingGlintEffect, bar, head, kBlessingGlintZ);
    }
}

}  // namespace game
