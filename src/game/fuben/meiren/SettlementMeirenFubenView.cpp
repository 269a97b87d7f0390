/*
 * Hands the base screen its layout and the place and scale of the cells.
 */
#include "game/fuben/meiren/SettlementMeirenFubenView.h"

namespace game {

SettlementMeirenFubenView::SettlementMeirenFubenView()
    : SettlementRewardView(
          {.layout = "SettlementMeirenFubenView", .band = {.x = 506, .width = 270, .gap = 14, .scale = 0.7F}}) {}

}  // namespace game
