// The marriage's buttons in the main screen's row of waiting requests: declarations, flowers, proposals, divorces and
// the offer to buy more entries to the couple dungeon.
#pragma once

namespace game::MarryNoticeButtons {

/// Shows or hides the offer to buy more entries to the couple dungeon.
void showMarryBuyApplyBtn(bool show);

}  // namespace game::MarryNoticeButtons
