// What the role has claimed of the free rewards.
#pragma once

namespace game {

class WelfareModel {
public:
    /// Whether all seven-day rewards are claimed.
    bool isAllSevenSign() const;
};

}  // namespace game
