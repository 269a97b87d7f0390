/*
 * Declares the guild box table and checks each row's boss against the monster table.
 */
#include "data/cfg/GuildBoxData.h"

#include "data/cfg/MonData.h"
#include "data/table/Table.h"

namespace config {

const GuildBoxTables& GuildBoxData = declareTable<GuildBoxTables>("GuildBoxData");

void GuildBoxRow::checkReferences() const {
    refer("boss_id", MonData.monster, boss_id);
}

}  // namespace config
