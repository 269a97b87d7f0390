// The queue of quick-action prompts in the corner of the main screen.
#pragma once

#include "game/bag/ItemRecord.h"
#include "game/base/BaseCtrl.h"

namespace game {

struct NoticeTipCommand {
    std::string type;
    int64_t value = 0;
    ItemInfo info;
};

class NoticeTipCtrl final : public BaseCtrl<NoticeTipCtrl> {
public:
    void addCommandQueue(const NoticeTipCommand& command);
};

}  // namespace game
