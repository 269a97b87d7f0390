// The rules of the beauty rebirth tab that need no screen: how far the points fill the milestone bar, and whether a
// lucky task is open, not available or done, which orders the strip and draws its cards. Where the line goes next is
// the model's (`RebirthModel`).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "data/cfg/Records.h"
#include "data/proto/proto_207.h"

namespace game::beauty_rebirth {

/// Where the milestones stand on the bar, in per cent. A milestone past the fourth has no place.
inline constexpr std::array<float, 4> kMilestoneMarks{22, 46, 69, 92};

/// The milestone bar's fill, 0 to 100, for the points against the first four milestones in the server's order: each
/// reached milestone fills to its mark, the one under way in proportion, and reaching the last fills the bar.
float progressOf(int64_t value, std::span<const proto::RebirthMilestone> milestones);
/// The milestones that have a place on the page.
std::span<const proto::RebirthMilestone> shownMilestones(std::span<const proto::RebirthMilestone> milestones);

enum class LuckyState { Open, Unavailable, Done };

/// What the role stands by for the lucky tasks: whether it has a guild, and whether a jump's target is open to it.
struct LuckyContext {
    bool inGuild = false;
    std::function<bool(const config::Jump&)> opens;

    /// For the role as it stands.
    static LuckyContext ofRole();
};

/// A task with neither count nor most, the sect task outside a guild, one whose jump is not open yet and one without a
/// catalogue row are not available; one done as often as a day allows is done.
LuckyState luckyStateOf(const proto::LuckyTaskProgress& task, const LuckyContext& context);
/// Open tasks first, then those not available, then those done; by id within each.
void sortLucky(std::vector<proto::LuckyTaskProgress>& tasks, const LuckyContext& context);

}  // namespace game::beauty_rebirth
