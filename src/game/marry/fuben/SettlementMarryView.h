// The couple dungeon's won run: its rewards under the quiz's outcome as the caption.
#pragma once

#include "game/fuben/SettlementRewardView.h"

namespace game {

namespace SettlementType {
inline constexpr int marry = 14;
}  // namespace SettlementType

class SettlementMarryView final : public SettlementRewardView {
public:
    SettlementMarryView();

private:
    void fill() override;
};

}  // namespace game
