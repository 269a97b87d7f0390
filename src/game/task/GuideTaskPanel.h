// The panel that takes the place of the task list while the main task belongs to a chapter of the story: the chapter's
// name and progress, the task's text with its count, and the story painting whose parts light up chapter by chapter.
#pragma once

#include "game/base/UITemplate.h"

namespace config {
struct TaskRow;
}
namespace util {
class RichTextEx;
}

namespace game {

class GuideTaskPanel final : public UITemplate {
public:
    /// Where a tap on the text leads while the main task waits for a level.
    static constexpr int kLevelUpJump = 80;

    void show();
    void hide();
    bool isShow() const { return _isShow; }
    /// Draws the main task.
    void updateData();
    /// A task has been finished: the painting may light another part.
    void updatePaintView(int taskId);
    /// The main task's box, for the tutorial.
    engine::Node* getMainTaskItem() const { return getNodeByName("descLayout"); }
    int litParts() const { return _part; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void updateRichDesc(std::optional<int64_t> progress);
    void refreshTask(int taskId, int64_t progress);
    void setPartsFromMainTask();
    void onDescClick();
    void onShoesClick();
    void onShowPaint();

    bool _isShow = false;
    int _curTaskId = 0;
    const config::TaskRow* _taskCfg = nullptr;
    int _part = 0;
    int _comTaskId = 0;
    bool _isBreakMain = false;
    engine::Handle<util::RichTextEx> _desc;
    sys::Scope _shown;
};

}  // namespace game
