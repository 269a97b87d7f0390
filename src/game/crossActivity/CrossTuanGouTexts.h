// The texts of the cross-server group buy, by id. It shares the prices' heads with the gift bags
// (`ChargePageTexts`), the buyers of a milestone with the group first charge (`OpenActivityTexts::kPlayersTab`) and
// the question before a purchase with the flash sale (`ShopTexts::kFlashConfirm`).
#pragma once

namespace game::CrossTuanGouTexts {

/// The purchases of the group on all servers.
inline constexpr int kTotal = 5301;

}  // namespace game::CrossTuanGouTexts
