// The tip of an item that stands for an appearance: one that gives it when used, or a fragment of it. It offers the
// activation wherever it is shown.
#pragma once

#include "game/tips/ItemTipView.h"

namespace config {
struct OutlookRow;
}

namespace game {

class ShowTemplate;

class PieceTipView final : public ItemTipView {
public:
    PieceTipView();
    ~PieceTipView() override;

private:
    void init() override;
    void initValue() override;
    void closeViewCallBack() override;
    engine::Vec2 getBagPosition(const BagPlace& place) const override;

    void findAppearance();
    /// Returns whether enough are held.
    bool showCount(const config::OutlookRow& appearance);
    void showModel(const config::OutlookRow& appearance);
    bool isWhole() const { return item().row().group == config::ITEMTYPE_APPEARANCE; }
    bool isFashion() const { return _type == "clothes"; }
    void ButtonOnClick();

    std::string _type;  ///< The kind of appearance.
    int _outlook = 0;   ///< Its id.
    engine::Owned<ShowTemplate> _styleBin;
};

}  // namespace game
