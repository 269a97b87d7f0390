// The list of tasks at the left edge of the main screen.
#pragma once

#include "data/cfg/TaskData.h"
#include "game/base/UITemplate.h"

namespace game {

class TaskPanel final : public UITemplate {
public:
    engine::Node* getItemByType(config::TaskType type) const;

private:
    void init() override;
};

}  // namespace game
