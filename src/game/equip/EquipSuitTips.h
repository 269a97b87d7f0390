// The set bonus of one kind that the worn pieces have reached, with its condition, power and attributes, and the next
// bonus of that kind below it. A forge tab opens a new one at each tap of its set-bonus image; a touch outside the
// panel closes it.
#pragma once

#include "game/base/UITemplate.h"

namespace config {
struct Attrs;
}

namespace game {

class EquipSuitTips final : public TemplateWith<int> {
public:
    static constexpr float Width = 306;
    static constexpr float Height = 497;

    /// Opens a new tip of a kind of `EquipModel::SuitKind` over the tab, under its root panel `Layer`.
    static EquipSuitTips& show(LayoutOwner& tab, int kind);

    /// Redraws while open.
    void flush();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void blockTouch();
    void fillBlock(std::string_view block, const std::string& desc, const config::Attrs& attrs);

    int _curShowType = -1;
    engine::Vec2 _nextPlace;  ///< The next block's place in the layout, below the current one.
};

}  // namespace game
