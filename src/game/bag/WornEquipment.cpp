/*
 * Takes the lowest tier among the worn pieces; a single empty slot makes it 0.
 */
#include "game/bag/WornEquipment.h"

#include "game/bag/BagCtrl.h"

namespace game {

int getMinZhuan() {
    const BagModel& bag = BagCtrl::instance->model();
    return lowestOverSlots(
        bag, [&bag](int slot) { return bag.getEquipZhuanByPos(slot); }, 0);
}

}  // namespace game
