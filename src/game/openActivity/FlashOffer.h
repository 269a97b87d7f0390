// One flash-sale offer in a cell: what both the hall's flash page and the shop's flash list show of a row, and the one
// way to buy it. Each cell keeps its own button and corner mark.
#pragma once

#include "game/openActivity/OpenActivityModel.h"

namespace game {

class GameItem;
class LayoutOwner;

/// Fills the cell's `item`, `name_txt` on its quality plate `color_img`, `before_price_txt` and `now_price_txt` from
/// the row, and gives the item cell for the caller's corner mark.
GameItem& fillFlashOffer(const LayoutOwner& cell, const FlashSaleRow& row);

/// Checks the gold, asks, and on yes sends the purchase; the server's result marks the row bought. The gold is not
/// checked again on the answer.
void buyFlashOffer(const FlashSaleRow& row);

}  // namespace game
