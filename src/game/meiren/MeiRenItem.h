// A beauty in the beauty window's list: her portrait, grey until she is owned, and her name. The list can be dragged
// from it, and the selected cell's button stays disabled, which marks it.
#pragma once

#include <functional>

#include "data/cfg/LevStepData.h"
#include "game/base/UITemplate.h"

namespace game {

class MeiRenItem final : public UITemplate {
public:
    void setData(const config::BeautyRow& row, std::function<void(MeiRenItem&)> onClick);
    /// Her name in white and her portrait in colour.
    void setActivateColor();
    void setSelected(bool selected);
    void setRedPoint(bool show);
    int beautyId() const { return _id; }

private:
    void init() override;

    int _id = 0;
    std::function<void(MeiRenItem&)> _onClick;
};

}  // namespace game
