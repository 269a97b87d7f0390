// The places where the runes of one hole are found: a column of buttons beside the hole's cell, each a jump. A touch
// anywhere but on a button, or any button, closes it a moment later.
#pragma once

#include <string>
#include <vector>

#include "data/cfg/Records.h"
#include "game/base/BaseView.h"

namespace game {

struct FuwenOverJumpMenuParam {
    float x = 0;  ///< The frame's bottom-left corner, on the screen.
    float y = 0;
    int tag = 0;  ///< The hole: the right column's menus open to the left.
    std::vector<std::string> btnName;
    std::vector<config::Jump> view;  ///< By button, in the same order.
};

class FuwenOverJumpMenu final : public ViewWith<FuwenOverJumpMenuParam> {
public:
    using Param = FuwenOverJumpMenuParam;

    static constexpr float kWidth = 162;
    static constexpr float kStep = 55;
    static constexpr float kPadding = 15;
    static constexpr float kTopLimit = 680;
    static constexpr float kTopMargin = 70;
    static constexpr float kBottomLimit = 10;

    void init() override;
    /// Closes the menu a moment later.
    void closeView();

private:
    void openViewCallBack() override;
    void btnClick(int index);
    void blockTouch(engine::Widget& sender, engine::TouchPhase phase);
    void shut() { close(); }
};

}  // namespace game
