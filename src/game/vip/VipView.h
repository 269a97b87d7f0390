// The VIP window: the progress toward the next level, a button for every level, and the level shown with its
// featured reward on the pedestal and its gift to claim.
#pragma once

#include "engine/base/Geometry.h"
#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/effect/EffectSlot.h"
#include "game/tools/Showcase.h"
#include "game/vip/VipBtnItem.h"

namespace config {
struct VipRow;
}

namespace game {

/// What a redraw of an open window covers.
enum class VipFlush {
    Progress,  ///< the progress line
    Claim,     ///< after a claim: the claim controls, the level buttons' dots and the level to show
};

class VipView final : public BaseView {
public:
    void flush(VipFlush kind);
    /// The level whose reward and gift show; 0 while closed.
    int shownLevel() const { return _shown; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void onClickReceive();
    void returnButtonOnClick();
    void playPedestal();
    void fillLevels();
    /// Selects the level's button and shows its content, and pages the list so that it is in view.
    void chooseLevel(int level);
    void onLevelChosen(int level);
    void drawContent(const config::VipRow& row);
    /// What the showcase shows of the row's `res_id`: a companion, an appearance by sex, or a window model.
    static std::vector<int> showcaseOf(const config::VipRow& row);
    void drawShowcase(const config::VipRow& row);
    void clearShowcase();
    void drawClaim();

    util::ListView<VipBtnItem> _levels;
    int _shown = 0;
    engine::Vec2 _imgHome;
    Showcase _showcase;
    EffectSlot _showEffect;
    EffectSlot _leftGlow;
    EffectSlot _rightGlow;
};

}  // namespace game
