// The lobby's four windows over it: the ladder bonuses, the artefacts that ladder play unlocks, the rankings and the
// rewards. Each is made on its first use, takes every touch while open and is closed with the lobby.
#pragma once

namespace game::ladder_windows {

void openBuff();
void openFabao();
/// 1 last season's ranking, 2 this season's of the zone; an open window takes the mode.
void openRank(int mode);
void openReward();
/// Whether the rank window is open; it draws the rankings itself then.
bool isRankOpen();
/// Closes those that are open.
void closeAll();

}  // namespace game::ladder_windows
