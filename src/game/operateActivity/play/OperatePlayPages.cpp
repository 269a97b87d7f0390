#include "game/operateActivity/play/OperatePlayPages.h"

#include "engine/base/Log.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game::OperatePlayPages {

using namespace OperateActivityType;

void noteLaterPage(int type) {
    switch (type) {
        case ACT_SHENSHOU_VALLEY: return notBuilt("ShenShouValleyView");
        case ACT_TREASURE: return notBuilt("FindTreasureView");
        case ACT_MARRY_TASK: return notBuilt("OperateMarryView");
        case ACT_ALL_VIEW: return notBuilt("SnowBossView");
        default: return;
    }
}

}  // namespace game::OperatePlayPages
