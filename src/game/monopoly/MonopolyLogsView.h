// The log of the board's throws: a line for each reward of each throw, in the server's order, or the empty picture.
// It draws once, as it opens.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class MonopolyLogsView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
