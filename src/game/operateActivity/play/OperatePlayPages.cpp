/*
 * Returns at once for every kind of event, as the switch holds only its default.
 */
#include "game/operateActivity/play/OperatePlayPages.h"

#include "engine/base/Log.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game::OperatePlayPages {

using namespace OperateActivityType;

void noteLaterPage(int type) {
    switch (type) {
        default: return;
    }
}

}  // namespace game::OperatePlayPages
