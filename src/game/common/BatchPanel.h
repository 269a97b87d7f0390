// Asks how many of an item to use: `CommonCtrl::instance->addView<BatchPanel>().open(BatchParam{record})`.
#pragma once

#include "game/bag/ItemRecord.h"
#include "game/base/BaseView.h"

namespace game {

struct BatchParam {
    ItemRecord item;                 ///< Its quantity is the most that can be chosen.
    std::optional<int64_t> showNum;  ///< Where the stepper starts, instead of at the most.
};

class BatchPanel final : public ViewWith<BatchParam> {
    void init() override;
    void openViewCallBack() override;
    void useButtonOnClick();
};

}  // namespace game
