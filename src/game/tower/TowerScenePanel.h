// The panel over either tower's scene: the climb on the left (what the next layer needs, the first arrival's reward,
// the score and its next reward), the layer and the activity's time left at the top with the way out, the picture of
// a climb or a fall after each change of layer, and the two honours on the right. It reads everything from its
// tower's model and redraws on the tower's events while it is open.
#pragma once

#include <string>

#include "game/base/BaseView.h"
#include "game/common/SceneBarRoom.h"
#include "game/effect/Effect.h"
#include "util/RichTextEx.h"
#include "util/tools/Countdown.h"
#include "util/tools/SlidingPanel.h"

namespace game {

struct TowerKind;

template <class Kind>
class TowerScenePanel final : public BaseView {
public:
    /// The layers of either tower.
    static constexpr int kLayerCount = 9;

    void init() override;
    /// Redraws from the model, while open.
    void flush();

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void hideTaskLists();
    void flushTowerInfo();
    /// Shows the picture of a climb or a fall, two seconds from now until four, when the last two records differ in
    /// layer.
    void updateLayerInfo(int cell);
    void setDescTipsData(bool show, bool up = true);
    void flushHonorInfo();
    /// The holder of the first honour, for the tower that gives it to the first of the score ranking.
    void updateTextName1();
    void updateActivityTime();
    void reqRank();

    void onClickBtnHide() { _slide.slideOut(); }
    void onClickBtnShow() { _slide.slideIn(); }
    void onClickBtnScoreRank();
    void onClickBtnLeave();

    util::SlidingPanel _slide;
    SceneBarRoom _room;
    engine::Handle<Effect> _effect;
    engine::Handle<util::RichTextEx> _textScoreDesc;
    /// The layout's score line, whose one number is the next threshold.
    std::string _scoreTemplate;
    util::Countdown _goldCountdown{scope()};
    sys::TimerId _actTimerId = 0;
    sys::TimerId _delayTimerId = 0;
};

using TowerSceneInfo = TowerScenePanel<TowerKind>;

}  // namespace game
