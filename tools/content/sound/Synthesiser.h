// Plays a score on a handful of soft, additive voices.
#pragma once

#include <vector>

#include "content/sound/Score.h"

namespace content {

inline constexpr int kSampleRate = 44100;

/// Mono samples between -1 and 1. Throws when the score names an unknown voice.
std::vector<float> synthesise(const Score& score);

}  // namespace content
