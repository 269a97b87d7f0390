// The windows of the operated play events that the controller opens itself: the turntable, the overlay of the
// limited-time maps and the cross-server consumption ranking.
#pragma once

namespace game::OperatePlayWindows {

void openTurnTable(int group);
bool turnTableIsOpen();

void openMapOverlay();
void closeMapOverlay();
bool mapOverlayIsOpen();

void openCrossCost();
bool crossCostIsOpen();

}  // namespace game::OperatePlayWindows
