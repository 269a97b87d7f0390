// The amber window of one line: its level, what the level adds and what the next adds, and the cost of the next level
// with the button that raises it. Its parameter is the line.
#pragma once

#include "game/base/BaseView.h"
#include "game/effect/EffectSlot.h"
#include "game/tools/CostLine.h"

namespace config {
struct AmberLevel;
}

namespace game {

class AmberView final : public ViewWith<int> {
public:
    void refresh();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void drawCost(const config::AmberLevel* next);
    void drawAttrs(const config::AmberLevel& current, const config::AmberLevel* next);
    void onLvUpClick();

    CostLine _cost{scope()};
    EffectSlot _glow;
};

}  // namespace game
