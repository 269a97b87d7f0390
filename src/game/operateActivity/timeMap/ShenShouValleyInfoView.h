// The information panel over a limited-time map: the monster figure, the time to the next wave (or that a wave is
// on the map) and the rewards of the map's monsters. It rests off the screen's left edge with its show tab beside it
// and slides in with the first state of each opening, which also fills the rewards, once.
#pragma once

#include "data/proto/proto_308.h"
#include "game/base/UITemplate.h"
#include "util/tools/Countdown.h"
#include "util/tools/SlidingPanel.h"

namespace game {

class ShenShouValleyInfoView final : public UITemplate {
public:
    /// The reward cells "item_1" to "item_8".
    static constexpr int kRewardCells = 8;
    /// Where the panel stands shown; out, it stands its width further left.
    static constexpr engine::Vec2 kShownAt{0, 357};

    void init() override;
    void setData(const proto::U30813& state);
    /// Slides in; before any state it only says that there is nothing to show.
    void showInfo();
    void hideInfo();
    /// Out at once, with the show tab.
    void resetInfoPos();
    void removeTimer() { _countdown.stop(); }

    bool isShownIn() const { return _slide.isIn(); }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    bool _isSetData = false;  ///< The rewards have been filled since this opening.
    engine::Size _size;       ///< Of the panel's own layout; its width is how far it slides.
    util::SlidingPanel _slide;
    util::Countdown _countdown{scope()};
};

}  // namespace game
