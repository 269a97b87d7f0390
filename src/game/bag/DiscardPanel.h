// Asks before items are thrown away: `BagCtrl::instance->addView<DiscardPanel>().open(DiscardParam::of(record))`.
#pragma once

#include "game/bag/ItemRecord.h"
#include "game/base/BaseView.h"

namespace game {

struct DiscardParam {
    std::vector<ItemRecord> stacks;
    bool isSort = false;

    static DiscardParam of(const ItemRecord& stack) { return {{stack}}; }
    /// Everything that has expired, before the bag is sorted.
    static DiscardParam expired(std::vector<ItemRecord> lateList) { return {std::move(lateList), true}; }
};

class DiscardPanel final : public ViewWith<DiscardParam> {
    void init() override;
    void openViewCallBack() override;
    void growBy(float height);
    void confirmButtonOnClick();
};

}  // namespace game
