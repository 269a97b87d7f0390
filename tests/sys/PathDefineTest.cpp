/*
 * Checks the paths and animation names that ids lead to, and the ids that lead to none.
 */
#include <gmock/gmock.h>

#include "support/ShippedTables.h"
#include "sys/PathDefine.h"

namespace sys::PathDefine {
namespace {

TEST(PathDefine, AWindowModelsFolderFollowsFromItsId) {
    EXPECT_EQ(getUiAnimPath(499), "res/model/ui/role/499.csprite");
    EXPECT_EQ(getUiAnimPath(4321), "res/model/ui/wing/4321.csprite");
    EXPECT_EQ(getUiAnimPath(11499), "res/model/ui/fabao/11499.csprite");
    // 500 and 11500 lie just past the accepted 499 and 11499.
    for (const int id : {-1, 500, 700, 11500}) EXPECT_FALSE(getUiAnimPath(id)) << id;
}

TEST(PathDefine, TableLookUpsFallBackAndThenGiveNothing) {
    support::loadShippedTables();
    EXPECT_EQ(getAnimKeyName(101, "stand", 2, 99'999), "101_stand_2");
    // The last argument is the id to fall back on: 99999 has no such animation, so the name is
    // built from 101.
    EXPECT_EQ(getAnimKeyName(99'999, "move", 1, 101), "101_move_1");
    EXPECT_FALSE(getAnimKeyName(101, "juggle", 1, 101));
    EXPECT_EQ(getEffPathById(1), "res/effect/atk1.csprite");
    EXPECT_FALSE(getEffPathById(-1));
}

}  // namespace
}  // namespace sys::PathDefine
