// The tower's page of the dungeon container: the floors four to a page on two page slots, one shown and one parked
// beside it, which slide past each other as the arrows or a swipe turn the page; under them the next milestone with
// the progress toward it, and the sweep of the floors cleared before above this climb. Each tower record shows the
// page of the floor to fight next again.
#pragma once

#include "engine/base/Geometry.h"
#include "game/common/TabPage.h"
#include "util/RichTextEx.h"

namespace engine {
class Button;
}

namespace game {

class FuBenPataListView;

class FuBenPataView final : public TabPage {
public:
    void init() override;

    /// Fills the page of the floor to fight next, its arrows, the milestone and the sweep from the tower record.
    void setData();
    void toPrev();
    void toNext();
    void harvestAward();
    void openRankView();

    int getCurPage() const { return _curPage; }
    int getMaxPage() const { return _maxPage; }
    /// The page slot on screen.
    FuBenPataListView& shownPage() const;
    /// The challenge of the first card of the first page slot, for the tutorial.
    engine::Button& getFirstBtn() const;

private:
    enum class Slide { FromLeft = 1, FromRight = 2 };

    void openViewCallBack() override;
    void closeViewCallBack() override;
    FuBenPataListView& slot(int index) const;
    void setArrows();
    void showMilestone(int best);
    void slideTo(int page, Slide direction);

    int _curPage = 1;
    int _maxPage = 1;
    int _shownSlot = 1;
    engine::Vec2 _shownAt;
    engine::Vec2 _parkedRight;
    engine::Vec2 _parkedLeft;
    engine::Handle<util::RichTextEx> _progressText;
};

}  // namespace game
