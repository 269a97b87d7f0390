// A member's row on the team tab of the HUD's task list: portrait, name, level and the leader and offline marks. The
// row number counts from 1; a row whose place the team does not fill is hidden.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class TeamTaskItem final : public TemplateWith<int> {
public:
    static constexpr float kHeight = 90;

private:
    void init() override;
    void openViewCallBack() override;
    void updatePInfo();
};

}  // namespace game
