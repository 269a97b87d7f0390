// One reward of a choose-one gift: its cell, its name in its quality's colour, and the button that takes it.
#pragma once

#include "data/cfg/Records.h"
#include "game/base/UITemplate.h"

namespace game {

struct SelectGiftRow {
    int baseId = 0;  ///< The gift's.
    int index = 0;   ///< The reward's place in the gift, from 1.
    config::ItemAmount prop;
};

class SelectGiftItem final : public WithParam<UITemplate, SelectGiftRow> {
public:
    static constexpr float kWidth = 380;
    static constexpr float kHeight = 95;

private:
    void init() override;
    void openViewCallBack() override;
    void onClickBtn();
};

}  // namespace game
