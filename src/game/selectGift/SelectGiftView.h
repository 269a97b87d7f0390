// The choose-one gift's window: a row for each of its rewards, two to a line, each with its choose button.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class SelectGiftView final : public WithParam<BaseView, int> {
public:
    /// The gift shown; its base id.
    int giftId() const { return getParam(); }

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
