// An entry of the HUD's task list for a main or side task: its name, its goal with the count, and a fly-shoe button.
// A tap runs the task; when the count is reached it hands the task in. Above the role's level it shows the level it
// waits for instead, and the entry grows with its text but never shrinks.
#pragma once

#include "game/base/UITemplate.h"
#include "game/effect/EffectSlot.h"

namespace config {
struct TaskRow;
}
namespace util {
class RichTextEx;
}

namespace game {

/// What a task entry opens with.
struct TaskEntry {
    const config::TaskRow* task = nullptr;
    int64_t progress = 0;
};

/// What the list reads of either kind of entry.
class TaskItem : public TemplateWith<TaskEntry> {
public:
    int taskId() const { return _taskId; }
    const config::TaskRow* taskCfg() const { return _taskCfg; }
    /// The height that the list counts for it.
    virtual float getHeight() const = 0;

protected:
    /// Flies to the task's place, then runs `then`; at once for a task without a place.
    void flyThen(std::function<void()> then);

    const config::TaskRow* _taskCfg = nullptr;
    int _taskId = 0;
    int64_t _taskValue = 0;
};

class TaskDescItemView final : public TaskItem {
public:
    float getHeight() const override { return _height + kHeightMargin; }

private:
    static constexpr float kHeightMargin = 30;

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void setTaskData();
    void updataById(int taskId, int64_t progress);
    void updataRoleData();
    void setSelected();
    void flyBtnClick();
    void urlClick(const std::string& url);
    /// Grows the entry and moves its title and text up.
    void grow(float by);

    float _height = 0;
    int _oldLevel = 0;
    engine::Handle<util::RichTextEx> _desc;
    EffectSlot _lockEffect;
};

}  // namespace game
