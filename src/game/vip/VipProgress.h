// The VIP progress line that the VIP window and the recharge screen both draw: the own level, the next one, the bar
// and what is left to recharge, or the top level's full bar.
//
//     drawVipProgress(*this);   // a layout with the widgets named below
#pragma once

#include <cstdint>
#include <optional>

namespace game {

class LayoutOwner;
class VipModel;

struct VipProgress {
    int level = 0;                 ///< The own VIP level.
    std::optional<int> nextLevel;  ///< None at the top level.
    int64_t owned = 0;             ///< Recharge and VIP experience; at the top, the top level's gold.
    int64_t needed = 0;            ///< The next level's gold; at the top, the top level's.
    int percent = 100;
    /// What is left to recharge; negative while the server has not yet raised a level that the total has reached.
    int64_t remaining = 0;
};

/// The line for a role of that VIP level and recharge total (recharge and VIP experience).
VipProgress vipProgress(const VipModel& model, int level, int64_t total);

/// Draws the own role's line into "textCurLevel", "textNextLevel", "vip_bar", "textProgress", "need_gold_txt",
/// "need_mc", "imgRightVip" and "max_txt".
void drawVipProgress(const LayoutOwner& owner);

}  // namespace game
