// What every side panel of the dungeon bar shares, whether it is a view that loads sheets of its own or a template
// built at once from the bar's: it rests out of the screen with its show tab beside it, slides in by that tab or once
// it has something to show, and out by its hide tab. Without content the show tab only says so.
#pragma once

#include <type_traits>

#include "data/cfg/Records.h"
#include "game/base/BaseView.h"
#include "game/base/UITemplate.h"
#include "game/fuben/FuBenInfoPanel.h"
#include "util/tools/SlidingPanel.h"

namespace game {

namespace fuben_info {

/// The seconds of a slide.
inline constexpr double kSlideSeconds = 0.1;

/// Fills a row of three reward cells, "<prefix>1" to "<prefix>3", and centres the shown ones from `left`.
void showRewardRow(const LayoutOwner& panel, std::string_view prefix, const config::Gains& gains, float left = 39);
/// "(kill/num)" of the first target into `targetValueText`; nothing without a target.
void showKillCount(const LayoutOwner& panel, const FubenFightInfo& info);
/// "击败…" with the first target's name into `targetText`; nothing without a target or a row for its monster.
void showTargetName(const LayoutOwner& panel, const FubenFightInfo& info);
/// Both of the above, with `targetRow` laid out again around them.
void showTarget(const LayoutOwner& panel, const FubenFightInfo& info);
/// Says that the panel has nothing to show yet.
void noticeNothingYet();
/// What the dungeon controller holds of the fight in the dungeon being played; null before any.
const FubenFightInfo* heldFightInfo();

}  // namespace fuben_info

template <class Base>
requires std::is_base_of_v<BaseView, Base> || std::is_base_of_v<UITemplate, Base>
class FuBenInfoFrame : public Base, public FuBenInfoPanel {
public:
    /// Slides the panel in, once it has content.
    void showInfo() {
        if (!_isSetData) return fuben_info::noticeNothingYet();
        _slide.slideIn();
    }
    void hideInfo() override { _slide.slideOut(); }
    /// Out at once, with the show tab.
    void resetInfoPos() { _slide.placeOut(); }
    bool isPanelOpen() const override { return Base::isOpen(); }
    bool isShownIn() const { return _slide.isIn(); }

protected:
    void init() override {
        this->on("showInfo", &FuBenInfoFrame::showInfo);
        this->on("hideInfo", &FuBenInfoFrame::hideInfo);
    }

    void openViewCallBack() override {
        engine::Node& root = this->root();
        _size = root.getContentSize();
        _slide.attach(root, {.seconds = fuben_info::kSlideSeconds,
                             .shownAt = {0, root.getPosition().y},
                             .showButton = this->node("showBtn"),
                             .hideButton = this->node("hideBtn")});
        resetInfoPos();
        // A view that loads its sheets opens after the bar has handed over what it holds, so it takes that itself.
        if constexpr (std::is_base_of_v<BaseView, Base>) {
            if (const FubenFightInfo* held = fuben_info::heldFightInfo()) setData(*held);
        }
    }

    void closeViewCallBack() override { _isSetData = false; }

    /// A panel of one target and the run's rewards: each report shows its target, and the first since the panel
    /// opened slides it in and fills the rewards with `showRewards`. A report of totals is another panel's.
    template <class ShowRewards>
    void showTargetReport(const FubenFightInfo& info, ShowRewards&& showRewards) {
        if (info.hasTotal) return;
        fuben_info::showTarget(*this, info);
        if (_isSetData) return;
        _isSetData = true;
        showInfo();
        showRewards();
    }

    engine::Size _size;  ///< Of the root; its width is how far the panel slides.

private:
    util::SlidingPanel _slide;
};

}  // namespace game
