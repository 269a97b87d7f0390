// What the dungeons keep of a role that other features show: the tower's best floor, by which the tower's rank board
// ranks the role.
#pragma once

namespace devserver {

class Role;

/// The highest floor of the tower that the role has ever cleared; 0 before it has climbed. The role need not be online.
int towerBestFloor(Role& role);

}  // namespace devserver
