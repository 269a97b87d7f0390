// An entry of the HUD's task list for a daily or guild ring: the ring's number today, the goal, the auto box that makes
// this ring the one that runs by itself, and a fly-shoe button. When the count is reached it opens a ring reward
// window.
#pragma once

#include "game/task/TaskDescItemView.h"

namespace game {

class TaskDailyItem final : public TaskItem {
public:
    static constexpr float kHeight = 114;

    float getHeight() const override { return kHeight; }
    /// Quick completion of one ring, and of every ring left today, once the player confirms and can pay.
    void btnClickOne();
    void btnClickTwo();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _needComplateNum = 0; }

    void setBaseData();
    void setTaskData();
    void updataById(int taskId, int64_t progress);
    void isCompLate();
    void autoDoCheckBox();
    void setSelected();
    void flyBtnClick();
    void changeCheckBoxState();
    int ringType() const;
    void quickComplete(int textId, int64_t price, int num);

    int64_t _needComplateNum = 0;
    engine::Handle<util::RichTextEx> _desc;
};

}  // namespace game
