// What other features ask of the friend lists.
#pragma once

#include "data/fields/Int64.h"

namespace devserver {

class Role;

/// Whether `rid` is on the role's friend list.
bool isFriendOf(Role& role, Int64 rid);
/// Whether the role has put `rid` on its blacklist.
bool hasBlacklisted(Role& role, Int64 rid);
/// Puts `rid` on the role's friend list without asking; false when it is there already.
bool addFriendQuietly(Role& role, Int64 rid);

}  // namespace devserver
