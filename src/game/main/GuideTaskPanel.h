// The panel that takes the place of the task list while the main task belongs to a chapter of the story.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class GuideTaskPanel final : public UITemplate {
public:
    void update();
    void updatePaintView(int taskId);
    engine::Node* getMainTaskItem() const;

private:
    void init() override;
};

}  // namespace game
