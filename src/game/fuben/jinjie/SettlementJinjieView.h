// The won run of an advancement dungeon, and of the story, VIP and beauty-2 dungeons, whose button reads "leave the
// dungeon" in a dungeon scene and "confirm" elsewhere.
#pragma once

#include "game/fuben/SettlementRewardView.h"

namespace game {

namespace SettlementType {
inline constexpr int jinjie = 2;
}  // namespace SettlementType

class SettlementJinjieView final : public SettlementRewardView {
public:
    SettlementJinjieView();

private:
    void countDownStarted(bool inDungeon) override;
};

}  // namespace game
