// The forge's smelting page. The player checks spare items of the bag and smelts them into forge experience, which
// raises the furnace's level and the attributes it gives; the page shows the level, the experience against the next
// level's total, what the checked items would add and the attributes they would reach. A drawing mode smelts drawings
// into drawing points instead, which no control of the shipped tabs opens.
#pragma once

#include <set>

#include "game/common/EquipSmeltItem.h"
#include "game/equip/ForgeTab.h"

namespace game {

class EquipSmeltView final : public ForgeTab {
public:
    void init() override;

    void updatePop(const ForgeDots& dots) override;
    void smeltResult() override { flush(); }
    void showCallback() override;

    /// Redraws the furnace for the checked items; only in equipment mode.
    void flush();
    int mode() const { return _mode; }
    const SmeltGrid& stuff() const { return _stuff; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    /// Lists the bag's items of the mode anew, checking the bound ones and those below the precious colour.
    void showPreselected();
    void onItemChangeCallback();
    void updateLayer();
    void updataScore();

    void onClickOneKeySmelt();
    void okCallBack();
    void onClickExchange();
    void btnOneClick();
    void btnTwoClick();

    SmeltGrid _stuff;
    int _mode = 0;
    bool _isFirstUpdate = false;
};

}  // namespace game
