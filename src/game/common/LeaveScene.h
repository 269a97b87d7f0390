// The way out of an activity's scene (an event's, a boss's, a guild activity's): the server moves the role back to the
// map it came from, and the main screen's next opening there puts the main screen back.
//
//     askToLeaveActivityScene(CommonTexts::kLeaveEventScene);   // the exit button of a scene's panel
//     leaveActivityScene();                                      // a result screen's end
#pragma once

#include "game/base/Notices.h"

namespace game {

/// Sends the request to leave; the scene changes when the server moves the role.
void leaveActivityScene();
/// Asks `question` in the two-button box and leaves on its confirm button; the other button only closes it.
void askToLeaveActivityScene(NoticeText question);

}  // namespace game
