// What the guild's pages work out from the held records, apart from drawing them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/proto/proto_154.h"

namespace game {

/// Whether the player belongs to a guild now.
bool hasGuild();

/// The member cap of a guild level; 0 for a level the table lacks.
int memberCap(int level);

/// "exp/next", with the top-level text in place of the next level's experience where there is no next level.
std::string experienceText(int64_t exp, int level);

inline constexpr size_t kPostSlots = 10;

/// The holders' names in post slots 1 to 10 (index 0 is slot 1), in the order of the member list: the chief in 1, the
/// deputy in 2, elders in 3 to 5, elites in 6 to 9, job 6 in 10. Holders beyond a post's slots and ordinary members
/// have none; a vacant slot is empty.
std::array<std::string, kPostSlots> postSlots(const std::vector<proto::GuildMember>& members);

/// A chief who left this long ago, in seconds, may be impeached a second later.
inline constexpr int64_t kImpeachAfter = 259200;

/// Whether a member of `ownJob` may impeach the chief at server time `now`: never the chief, and only while the
/// member list holds a chief gone for more than three days.
bool canImpeach(int ownJob, const std::vector<proto::GuildMember>& members, int64_t now);

}  // namespace game
