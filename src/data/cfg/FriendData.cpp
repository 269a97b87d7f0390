/*
 * Declares the hot-chat titles and checks that each row's key equals its `id`.
 */
#include "data/cfg/FriendData.h"

#include "data/table/Table.h"

namespace config {

const FriendTables& FriendData = declareTable<FriendTables>("FriendData");

void FriendTables::checkReferences() const {
    keysAre(DATA2, "id", &HotChatRow::id);
}

}  // namespace config
