// The talk over the world before a task is handed in: its story lines one by one, with the speaker's figure, each for
// five seconds or until a tap. The last line, or the skip button, hands the task in.
#pragma once

#include <deque>
#include <vector>

#include "game/base/BaseView.h"

namespace engine {
class SkeletonAnimation;
}
namespace util {
class RichTextEx;
}
namespace config {
struct StoryLine;
}

namespace game {

struct TaskTalk {
    int taskId = 0;
    std::vector<int> story;  ///< Story line ids.
};

class TaskView final : public ViewWith<TaskTalk> {
public:
    static constexpr double kLineMs = 5000;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showTalk();
    void showSpeaker(const config::StoryLine& line);
    void addSpine(const config::StoryLine& line);
    void continueTalk();
    void finishTalk();

    int _task_id = 0;
    std::deque<int> _story_list;
    engine::Handle<engine::SkeletonAnimation> _spine;
    engine::Handle<util::RichTextEx> _desc;
};

}  // namespace game
