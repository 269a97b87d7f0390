// An item cell of 56 x 56 for reward lists. A list can be dragged from a touch that begins on it.
#pragma once

#include "game/common/GameItem.h"

namespace game {

class SmallGameItem final : public WithParam<ItemTemplate, std::optional<ItemInfo>> {
public:
    using Data = ItemInfo;

    void setData(const std::optional<ItemInfo>& raw) { getCell().setData(raw); }
    void reset(const std::optional<ItemInfo>& raw) { setData(raw); }
    GameItem& getCell() const { return nested<GameItem>("item"); }

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
