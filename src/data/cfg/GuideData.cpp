/*
 * Declares the tutorial table and checks that step and monster ids in its rows name rows of the
 * guide and monster tables.
 */
#include "data/cfg/GuideData.h"

#include "data/cfg/MonData.h"
#include "data/table/Table.h"

namespace config {

const GuideTables& GuideData = declareTable<GuideTables>("GuideData");

void GuideStep::checkReferences() const {
    // A 0 in `next` ends the chain instead of naming a step.
    for (const int step : next) referIfSet("next", GuideData.guide, step);
}

void GuideTrigger::checkReferences() const {
    refer("id", GuideData.guide, id);
}

void GuideMonster::checkReferences() const {
    refer("mid", MonData.monster, mid);
}

}  // namespace config
