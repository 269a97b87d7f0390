// The forge's tier page: a worn piece is replaced by the item of its next tier for a cost in items. It shows the piece
// beside what it becomes, the change of its base attribute and power, and the cost against what the player holds.
// Its parameter is the list position to select first.
#pragma once

#include "game/equip/RaisePanels.h"

namespace game {

class EquipQualityItem final : public ForgeEntry {
    void init() override;
    void onFlush() override;
};

class EquipQualityView final : public RaisePage<EquipQualityItem> {
public:
    void init() override;
    void qualityResult(const proto::U16103& result) override;

    /// Shows a tier's badge in the image named by the prefix and "Num1", or hides it for tier 0.
    void setZhuanRes(std::string_view prefix, int tier);

private:
    void openViewCallBack() override;
    void showSelected() override;
    void flushConsume();
    void onClickUpgrade();
    void onClickSuit();
};

}  // namespace game
