// A row of the achievement window: what an achievement asks, how far the role has come, what it pays, and its claim
// button or the stamp of a claim.
#pragma once

#include "game/base/ItemTemplate.h"

namespace config {
struct AchievementRow;
}

namespace game {

class AchievementItem final : public ItemOf<const config::AchievementRow*> {
public:
    void init() override;

private:
    void openViewCallBack() override;
    void onFlush() override;
    void btnClickOne();
};

/// The parts that the row and the pop-up share: icon, description, progress and rewards.
void showAchievementRow(const LayoutOwner& owner, const config::AchievementRow& row);

}  // namespace game
