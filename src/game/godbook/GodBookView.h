// The god-book window of one line: the look of its level, the level, what the level adds and what the next adds, the
// step and the item that the next level asks for, and the button that activates or raises it. Its parameter is the
// line.
#pragma once

#include "game/base/BaseView.h"
#include "game/effect/EffectSlot.h"
#include "game/tools/CostLine.h"
#include "game/tools/UIModel.h"

namespace game {

/// How long the celebration of a new level shows.
inline constexpr double kGodBookLevelUpMs = 1000;

class GodBookView final : public ViewWith<int> {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void refresh();
    void drawLevel();
    void drawEffect();
    void drawCondition();
    void drawCost();
    void drawButton();
    void resLev();
    void endLevelUp();
    void onClickBtn();

    std::string _name;  ///< The line's name.
    int _step = 0;      ///< The line's step when the window opened; the window does not follow it.
    UIModel _model;
    CostLine _cost{scope()};
    EffectSlot _banner;
    EffectSlot _burst;
    sys::TimerId _levelUpTimer = 0;
};

}  // namespace game
