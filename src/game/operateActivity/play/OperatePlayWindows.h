// The windows of the operated play events that the controller opens itself: the turntable and the overlay of the
// limited-time maps.
#pragma once

namespace game::OperatePlayWindows {

void openTurnTable(int group);
bool turnTableIsOpen();

void openMapOverlay();
void closeMapOverlay();
bool mapOverlayIsOpen();

}  // namespace game::OperatePlayWindows
