/*
 * Declares the share boss's tables, checks their references and order, and finds the rewards of a
 * level step.
 */
#include "data/cfg/ShareBossData.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/MonData.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {

const ShareBossTables& ShareBossData = declareTable<ShareBossTables>("ShareBossData");

void ShareBossTables::SummonLoss::checkReferences() const {
    refer("base_id", ItemData.DATA1, base_id);
}

void ShareBossTables::checkReferences() const {
    keysAre(DATA3, "base_id", &Boss::base_id);
    referKeys(DATA3, MonData.monster);
    // stepGain() indexes by step instead of searching, so each row must stand at its step's place:
    // step 3 at index 2.
    for (size_t i = 0; i < DATA5.size(); ++i) {
        if (DATA5[i].step != static_cast<int>(i + 1))
            engine::fail("DATA5: step {} is at place {}", DATA5[i].step, i + 1);
    }
}

const ShareBossTables::StepGain* ShareBossTables::stepGain(int step) const {
    // Valid steps run from 1 to the number of rows, so an empty table gives null for every step.
    if (step < 1 || step > static_cast<int>(DATA5.size())) return nullptr;
    return &DATA5[static_cast<size_t>(step - 1)];
}

}  // namespace config
