// A tab of the shop window: one shop's title, in its normal or chosen look.
#pragma once

#include "game/base/ItemTemplate.h"

namespace game {

struct ShopTabData {
    int tab = 0;      ///< Its place among the window's tabs, from 1.
    int realTab = 0;  ///< The shop type.
    std::string name;
    bool dot = false;  ///< Its red dot.
};

class ShopTab final : public ItemOf<ShopTabData> {
public:
    int getRealTab() const { return data().realTab; }

private:
    void init() override;
    void onFlush() override;
    void selectChange(bool isSelected) override;
};

}  // namespace game
