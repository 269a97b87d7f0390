// A member's row on the team tab of the HUD's task list; the row number counts from 1.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class TeamTaskItem final : public TemplateWith<int> {
public:
    static constexpr float kHeight = 90;

private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
