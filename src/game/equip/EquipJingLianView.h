// The forge's refine page. A worn piece takes three kinds of refine item, each up to a count that its tier allows;
// every item used adds its attributes to the piece. The page shows, for the selected piece, the three items with how
// many the player holds, how many of each the piece has taken of how many it may, and the power that refining gives. No
// tab of the forge offers it.
#pragma once

#include <array>

#include "game/equip/EquipQualityView.h"

namespace game {

class EquipJingLianView final : public FirstDottedTab<EquipQualityItem> {
public:
    static constexpr int kKinds = 3;
    /// From this tier on, nothing raises the caps any more.
    static constexpr int kTopRefineTier = 10;

    void init() override;

    void jingLianResult(const proto::U16117& result) override;
    void flush();
    /// Redraws the items, the counts, the hint and the power of the selected piece.
    void flushConsume();

private:
    /// One kind of refine item, as the selected piece's tier sets it.
    struct Kind {
        int base_id = 0;
        int64_t held = 0;
        int used = 0;
        int cap = 0;
    };

    void openViewCallBack() override;
    void closeViewCallBack() override;
    void onSelect(int pos) override;
    void showSelected();

    /// None for a slot with nothing worn or a tier without refine rows.
    std::optional<std::array<Kind, kKinds>> kindsOfSelected() const;
    void showCappedHint(int tier, bool allCapped);
    void onClickUpgrade();
};

}  // namespace game
