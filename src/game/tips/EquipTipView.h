// The tip of a piece of equipment: what it gives by itself, and by its upgrade, its strengthening and its gems.
#pragma once

#include "game/tips/ItemTipView.h"

namespace game {

class EquipTipView final : public ItemTipView {
public:
    EquipTipView();

private:
    void initValue() override;
    engine::Vec2 getBagPosition(const BagPlace& place) const override;

    // Each fills a block and returns the power of what it shows.
    int64_t showBase();
    int64_t showUpgrade(int slot);
    int64_t showStrength(int slot);
    int64_t showStones();
    int64_t showLine(std::string_view name, const config::Attrs& attrs);

    void showBracket(std::string_view name, std::string_view words, std::optional<int64_t> quality = {});
    /// The last value above 0 among the extra attributes of that type; else 0.
    int64_t getExtra(int type) const;
    bool isWorn(int slot) const;
};

}  // namespace game
