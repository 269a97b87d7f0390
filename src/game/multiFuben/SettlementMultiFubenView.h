// The team dungeon's result: the team's grade stamp over its rewards, and a line in place of the cells when nothing
// was won.
#pragma once

#include "game/fuben/SettlementRewardView.h"

namespace game {

namespace SettlementType {
inline constexpr int multiFuben = 8;
}  // namespace SettlementType

class SettlementMultiFubenView final : public SettlementRewardView {
public:
    SettlementMultiFubenView();

private:
    void fill() override;
};

}  // namespace game
