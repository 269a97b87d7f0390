// The strengthen tab of the forge: raises the strengthen level of one worn piece at a time. It shows what the next
// level adds, its chance and its copper, sends one attempt a tap or, in the one-key mode, attempt after attempt until
// one succeeds, and hands a lack of copper to the shop's quick purchase.
#pragma once

#include "game/equip/ForgeTab.h"
#include "game/tools/CostLine.h"
#include "util/RichTextEx.h"

namespace config {
struct ItemAmount;
}

namespace game {

class EquipStrengthItem final : public ForgeEntry {
    void init() override;
    void onFlush() override;
};

class EquipStrengthView final : public ForgeTabOf<EquipStrengthItem> {
public:
    void strengthResult(const proto::U16101& result) override;
    /// Redraws the list and the chosen piece after the worn pieces changed.
    void flush();

    bool isAutoStrength() const { return _autoStrength; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void reselect(const ForgeDots& dots) override;
    void onSelect(int pos) override;

    void refreshInfo();
    void refreshCost();
    void strengthReq();
    void onClickStrength();
    void onClickQuickStrength();
    void onClickOneKeyStrength();
    void autoStrength();
    void stopAutoStrength();
    void buyResultCallback();
    void onClickSuit();

    std::optional<int> _selected;  ///< The position of the chosen piece.
    bool _autoStrength = false;
    bool _waitingPurchase = false;
    sys::TimerId _watchdog = 0;
    engine::Handle<util::RichTextEx> _curName;
    engine::Handle<util::RichTextEx> _nextName;
};

}  // namespace game
