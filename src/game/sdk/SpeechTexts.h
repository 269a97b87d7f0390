// The texts of voice messages.
#pragma once

namespace game::SpeechTexts {
inline constexpr int kNoPermission = 81;
inline constexpr int kNoVoice = 82;
}  // namespace game::SpeechTexts
