// The beauty-2 dungeons' page of the dungeon container. There is one such dungeon for each role step, and the page
// shows the one of the role's step: its portrait on a hanging scroll, its fixed rewards, and today's entries left over
// those of the day, with the purchase of one more. The step is read at each opening.
#pragma once

#include <string_view>

#include "game/common/TabPage.h"
#include "game/guide/GuideConst.h"
#include "util/tools/CoverPicture.h"

namespace config {
struct DungeonRow;
}

namespace game {

namespace FuBenTab {
inline constexpr std::string_view kMeiRen2 = "MeiRenFuben2";
}  // namespace FuBenTab

/// The beauty-2 dungeon's challenge button.
inline constexpr GuideTarType BEAUTY_FUBEN_BTN{29};

class FuBenBuyView;

class FuBenMeiren2View final : public TabPage {
public:
    void init() override;

    /// The beauty-2 dungeon of a step; null for a step that has none.
    static const config::DungeonRow* getDungeonData(int step);
    /// The challenge button, at which the tutorial points; null while the page is not built.
    engine::Node* getMeirenBtn() const { return getNodeByName("challeng_btn"); }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void setData();
    void setEnterData();
    void startChallenge();
    void addBtnClick();
    void showRule();

    const config::DungeonRow* _row = nullptr;
    util::CoverPicture _cover;
    engine::Handle<FuBenBuyView> _buyView;  ///< The purchase popup while it shows.
};

}  // namespace game
