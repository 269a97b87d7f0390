/*
 * Works out for the guild pages what they show from the player's record, the guild level table and
 * a member list. The functions do not depend on one another and keep nothing between calls, so a
 * page has to ask again once the records change.
 */
#include "game/guild/view/GuildViewRules.h"

#include <fmt/format.h>

#include "data/cfg/GuildData.h"
#include "data/cfg/Lang.h"
#include "game/guild/GuildModel.h"
#include "game/guild/view/GuildViewTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

/// The first and last slot of each post that has slots.
struct PostSlots {
    int job;
    size_t first;
    size_t last;
};
// The ranges must not overlap and must stay within 1 to `kPostSlots`, because `postSlots` writes
// to `slot - 1` with no other bound.
constexpr PostSlots kSlots[] = {{Chief, 1, 1}, {Deputy, 2, 2}, {Elder, 3, 5}, {Elite, 6, 9}, {Baby, 10, 10}};

}  // namespace

bool hasGuild() {
    return MainRoleVo::instance && !MainRoleVo::instance->guild_id.isZero();
}

int memberCap(int level) {
    const auto* row = config::GuildData.DATA2.find(level);
    return row ? static_cast<int>(row->member) : 0;
}

std::string experienceText(int64_t exp, int level) {
    const auto* next = config::GuildData.DATA2.find(level + 1);
    const std::string nextExp = next ? std::to_string(next->exp) : config::lang[GuildViewTexts::kTopLevel];
    return fmt::format("{}/{}", exp, nextExp);
}

std::array<std::string, kPostSlots> postSlots(const std::vector<proto::GuildMember>& members) {
    std::array<std::string, kPostSlots> names;
    // How many holders each post has seated so far, by the post's index in `kSlots`. The third
    // elder gets 3 + 2 = 5; a fourth comes to 6, past the last elder slot, and is left out.
    std::array<size_t, std::size(kSlots)> filled{};
    for (const proto::GuildMember& member : members) {
        for (size_t post = 0; post < std::size(kSlots); ++post) {
            const PostSlots& slots = kSlots[post];
            if (member.job != slots.job) continue;
            // Extra holders stay out rather than take another post's slot.
            const size_t slot = slots.first + filled[post];
            if (slot > slots.last) break;
            names[slot - 1] = member.name;
            ++filled[post];
            break;
        }
    }
    return names;
}

bool canImpeach(int ownJob, const std::vector<proto::GuildMember>& members, int64_t now) {
    if (ownJob == Chief) return false;
    for (const proto::GuildMember& member : members) {
        if (member.job != Chief) continue;
        // The first chief in the list settles the answer. A `logout_ts` of 0 is ruled out first,
        // since `now - 0` would pass any limit.
        return member.logout_ts != 0 && now - member.logout_ts > kImpeachAfter;
    }
    return false;
}

}  // namespace game
