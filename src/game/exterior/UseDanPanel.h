// The feeding panel of an advancement line: one of its two feeding items, how
// many the bag holds, how many the line has taken out of what its step allows,
// and what those add; each press of its button uses one item. The advancement
// controller opens a new one for each press of a feeding button.
#pragma once

#include "game/base/BaseView.h"

namespace game {

struct UseDanParam {
    int itemId = 0;
    int type = 0;  ///< The line.
    int used = 0;  ///< Taken so far.
    int max = 0;   ///< What the line's step allows.
};

class UseDanPanel final : public ViewWith<UseDanParam> {
private:
    void init() override;
    void openViewCallBack() override;

    void drawUsed(int used);
    void drawRows(int used);
    void drawHeld(int used);
    void useButtonOnClick();

    std::string _barText;  ///< The bar's format as laid out, "%d/%d".
};

}  // namespace game
