// The page of a lovers' title event: its period and rules, its picture, the title that it gives with the title's
// power, and the way to the wedding tab of the marriage hall. Nothing is claimed here; opening the page puts the
// event's red dot out.
#pragma once

#include "game/operateActivity/OperatePage.h"

namespace game {

class OperateMarryView final : public OperatePage {
public:
    void init() override;

private:
    void openViewCallBack() override;
    void onBtnClick();
};

}  // namespace game
