// The texts of voice messages.
#pragma once

namespace game::SpeechTexts {
inline constexpr int kNoPermission = 81;
}  // namespace game::SpeechTexts
