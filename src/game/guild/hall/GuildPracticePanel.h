// The practice tab: the chain of eight nodes of the current step, the bonus of the level reached, and the bar toward
// the next node, drawn from the practice state that the controller holds. Each reply of the server draws it anew; a
// practice that brought a multiple of the ordinary gain flashes that multiple over the bar.
#pragma once

#include "game/base/BaseView.h"
#include "game/guild/GuildModel.h"
#include "util/RichTextEx.h"

namespace game {

class GuildPracticePanel final : public BaseView {
public:
    /// How long a gain multiple stays over the bar.
    static constexpr double kGainSeconds = 1.6;
    static constexpr int kGainEffect = 30053;
    static constexpr int kNodes = 8;

private:
    void init() override;
    void openViewCallBack() override;

    void fill();
    void showAttributes();
    void showChain();
    void showBar();
    void showGain();
    void showCost();
    void circleOnClick(engine::Widget& circle);

    GuildPractice _state;
    engine::Handle<util::RichTextEx> _costLine;
    engine::Handle<engine::Node> _gain;
};

}  // namespace game
