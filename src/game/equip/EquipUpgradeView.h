// The forge's colour page: raises the colour level of one worn piece a step at a time, for a cost in items. It shows
// the piece now and at the next level, the attribute that the colour gives with the step's increase, the power, and
// the cost against what the player holds. Its parameter is the list position to select first.
#pragma once

#include "game/equip/RaisePanels.h"

namespace game {

class EquipUpgradeItem final : public ForgeEntry {
    void init() override;
    void onFlush() override;
};

class EquipUpgradeView final : public RaisePage<EquipUpgradeItem> {
public:
    void init() override;
    /// Every reply is a step made, also while the page is closed.
    void upgradeResult(const proto::U16105& result) override;

    /// The piece's name as its colour level shows it: "卓越·青竹剑" above the plain level.
    static std::string nameAt(int pos, const EquipRecord& piece, int colorLev);

private:
    void openViewCallBack() override;
    void showSelected() override;

    void flushConsume(const EquipRecord* piece);
    void onClickUpgrade();
    void onClickSuit();
};

}  // namespace game
