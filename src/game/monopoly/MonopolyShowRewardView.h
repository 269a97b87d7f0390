// The rewards that the board's cells give, three rows of up to four items. It draws once, as it opens.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class MonopolyShowRewardView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
