// The row of reward cells that any screen can put into a box of its layout:
//
//     {"name": "rewards", "size": [400, 64]}
//     showRewards(node("rewards"), task.gains);
#pragma once

#include "game/common/GameItem.h"

namespace game {

struct RewardRowStyle {
    enum class Align { Left, Center };

    Align align = Align::Left;
    float gap = 10;
    /// Each cell draws its count at the size of an unscaled cell's, as the named reward cells can.
    bool fullSizeCounts = false;
};

/// The cells are as high as the box, and are reused by the next call. When they do not fit they shrink, unless the box
/// is a scroll view. The box must hold nothing else. Returns the cells in order.
std::vector<GameItem*> showRewards(engine::Node& box, const std::vector<ItemInfo>& items, RewardRowStyle style = {});
std::vector<GameItem*> showRewards(engine::Node& box, const config::Gains& gains, RewardRowStyle style = {});

}  // namespace game
