/*
 * Declares the story tables and checks each story's lines against the talk table.
 */
#include "data/cfg/PlotData.h"

#include "data/table/Table.h"

namespace config {

const PlotTables& PlotData = declareTable<PlotTables>("PlotData");

void PlotStory::checkReferences() const {
    for (const int line : plot) refer("plot", PlotData.talk, line);
}

}  // namespace config
