// What the tips of exterior equipment and runes share: random attributes with their ranges, and room at the left for
// the piece that is worn.
#pragma once

#include "game/tips/ItemTipView.h"
#include "game/tips/RolledAttrs.h"

namespace game {

class RolledTipView : public ItemTipView {
public:
    int64_t getPower() const { return _power; }

protected:
    struct Traits {
        std::string_view layoutName;
        Placement placement;
        float topInBag = 0;
        int stageSuffixText = 0;
        RolledAttrs::WithoutRanges withoutRanges{};
    };

    explicit RolledTipView(const Traits& traits);
    void init() override;
    void initValue() override;

    /// What the button that puts the item on does.
    virtual void equip() = 0;

private:
    void hideButton() override;
    engine::Vec2 getBagPosition(const BagPlace& place) const override;
    void showLines(const std::vector<RolledAttrs::Line>& lines);
    void showAccess();
    void equipButtonOnClick();

    Traits _traits;
    int64_t _power = 0;
};

}  // namespace game
