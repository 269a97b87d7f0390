// What the native kit reports that features act on.
#pragma once

#include <string>

#include "sys/Event.h"

namespace game::KitEvent {

/// A share to the social network has gone through.
inline constexpr sys::Event<> SHARE_SUCCEEDED;
/// (whether it holds the sound now): a voice clip is being recorded or played, so the game's sound makes way, or it is
/// over and the sound comes back as the settings have it.
inline constexpr sys::Event<bool> VOICE_HOLDS_SOUND;
/// (the chat line that carries it): a voice clip has been recorded, and goes out in the chat.
inline constexpr sys::Event<std::string> VOICE_CLIP_RECORDED;
/// The device refused the microphone; the chat's input makes way.
inline constexpr sys::Event<> VOICE_REFUSED;
/// (the console command): a build without a kit has the game server credit a tier through the console.
inline constexpr sys::Event<std::string> CREDIT_WITHOUT_KIT;

}  // namespace game::KitEvent
