// Whether the main screen shows the words over the role that tell that automatic battle runs.
#pragma once

#include <algorithm>

#include "game/effect/Effect.h"
#include "game/main/MainView.h"
#include "support/Children.h"

namespace game {

/// The effect of those words.
inline constexpr int kBattleWords = 30011;

inline bool showsBattleWords() {
    const engine::Node* hud = MainView::instance ? MainView::instance->getRoot() : nullptr;
    if (!hud) return false;
    const auto effects = support::childrenOf<Effect>(*hud);
    return std::ranges::any_of(effects, [](const Effect* effect) { return effect->getEffId() == kBattleWords; });
}

}  // namespace game
