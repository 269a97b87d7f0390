// A side tab on its own, for a window that keeps track of the selection itself.
#pragma once

#include "game/common/TabButton.h"

namespace game {

/// Frames are named without ".png".
struct RoundBtnParam {
    int tab = 0;
    std::function<void(int tab)> callback;  ///< Hears of every tap, also on the selected button.
    std::string res;                        ///< The sheet of the backgrounds; each of the two may be left out.
    std::string tab_n;
    std::string tab_s;
    std::string picres;  ///< The sheet of the labels.
    std::string pic_n;
    std::string pic_s;
    /// A label written in place of the pictured ones, when the tabs' names come from a table.
    std::string name;
    float fontSize = 22;
};

class RoundBtn final : public WithParam<TabButton, RoundBtnParam> {
    void init() override;
    void openViewCallBack() override;
    void tabOnTouch(engine::Widget& sender, engine::TouchPhase phase);
};

}  // namespace game
