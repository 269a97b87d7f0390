// What the client does differently in store-review mode.
#pragma once

#include "game/base/BaseCtrl.h"

namespace engine {
class Node;
}

namespace game {

class ExamineCtrl final : public BaseCtrl<ExamineCtrl> {
public:
    /// Tints the node with the channel's review colour.
    void setImgBlend(engine::Node& node) const;
};

}  // namespace game
