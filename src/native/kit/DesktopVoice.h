// The voice kit of the desktop stand-in: a recording is a short clip made up on the spot, uploaded to the voice host
// under its speech id as the game asks, and a playback fetches a clip back from the host by its id. Each answers
// through the callbacks a phone's voice kit would use.
#pragma once

namespace native {

class DesktopKit;

/// Gives the kit the voice methods of both platforms.
void addDesktopVoice(DesktopKit& kit);

}  // namespace native
