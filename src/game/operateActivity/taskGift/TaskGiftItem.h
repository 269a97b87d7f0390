// One target of a task gift event: what it asks and how far the player has come, its rewards, and its claim button,
// the way to where it is worked on, or the stamp of its claim.
#pragma once

#include "game/base/UITemplate.h"
#include "game/operateActivity/taskGift/TaskGiftRules.h"

namespace game {

class TaskGiftItem final : public TemplateWith<TaskGiftRow> {
public:
    void init() override;
    void reset(TaskGiftRow row);

private:
    void openViewCallBack() override;
    void draw();
    void onBtnClick();
    void onBtnGotoClick();
};

}  // namespace game
