// The texts of the events that the operator schedules, by id.
#pragma once

namespace game::OperateActivityTexts {

/// (gold, turns) The question before a turn of the turntable that costs gold.
inline constexpr int kConfirmGoldTurn = 3676;

}  // namespace game::OperateActivityTexts
