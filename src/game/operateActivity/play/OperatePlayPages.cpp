#include "game/operateActivity/play/OperatePlayPages.h"

#include "engine/base/Log.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game::OperatePlayPages {

using namespace OperateActivityType;

void noteLaterPage(int type) {
    switch (type) {
        case ACT_MARRY_TASK: return notBuilt("OperateMarryView");
        default: return;
    }
}

}  // namespace game::OperatePlayPages
