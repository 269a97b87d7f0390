// The texts of the red-packet event page, by id.
#pragma once

namespace game::OperateHongBaoTexts {

/// (amount) The gold recharged while the event runs.
inline constexpr int kGoldRecharged = 3653;
/// (amount) The gold spent while the event runs.
inline constexpr int kGoldSpent = 3654;
/// (held, cap) The packets earned.
inline constexpr int kPacketCount = 3655;

}  // namespace game::OperateHongBaoTexts
