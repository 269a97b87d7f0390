// The tip of every item that has no kind of its own: materials, consumables, gifts, currencies.
#pragma once

#include "game/tips/ItemTipView.h"

namespace game {

class MaterialTipView final : public ItemTipView {
public:
    MaterialTipView();

private:
    void init() override;
    void initValue() override;
    void hideButton() override;
    engine::Vec2 getBagPosition(const BagPlace& place) const override;

    /// Shows markup in a text's box, and makes room for what overflows it above the block that follows.
    void showParagraph(std::string_view name, std::string_view markup, std::string_view nextBlock);
    void showExpiry();
    bool canUse() const;
    void useButtonOnClick();
    void openGift();
};

}  // namespace game
