/*
 * Asks the limit controller whether a guide step is blocked under given role numbers and a given
 * full-view state. One test walks a table of single limits, many of them placed on both sides of
 * their bound; the other checks lists and a step without a row.
 */
#include "game/conceal/ConcealFlags.h"
#include "game/guide/GuideLimitCtrl.h"
#include "game/guide/GuideScenario.h"

namespace {

using namespace game;
using config::GuideLimit;
using support::Tutorial;

TEST_F(Tutorial, EachKindOfLimitBlocksOnlyUnderItsCondition) {
    struct Case {
        GuideLimit limit;
        support::TestClient::Numbers role;
        bool fullView;
        bool blocks;
    };
    // The bounds are inclusive in both directions. Kind 1 with 100 blocks at level 100 but not
    // 101, and kind 2 with 201 blocks at 201 but not 200. Kinds 9 and 14 do the same with the
    // charge. A kind that isn't known, such as 99, doesn't block.
    const Case cases[] = {
        {{1, 100}, {{"role_lev", 100}}, false, true},
        {{1, 100}, {{"role_lev", 101}}, false, false},
        {{2, 201}, {{"role_lev", 201}}, false, true},
        {{2, 201}, {{"role_lev", 200}}, false, false},
        {{5, 0}, {{"tequan", 0}}, false, false},
        {{5, 0}, {{"tequan", 2}}, false, true},
        {{9, 10}, {{"charge", 10}}, false, true},
        {{9, 10}, {{"charge", 11}}, false, false},
        {{14, 10}, {{"charge", 10}}, false, true},
        {{14, 10}, {{"charge", 9}}, false, false},
        {{12, 1}, {}, false, true},
        {{12, 1}, {}, true, false},
        {{12, 2}, {}, false, false},
        {{12, 2}, {}, true, true},
        {{13, 0}, {}, false, false},
        // The kinds that the features decide, in the state of a new role: no guild window, no tower climbed, no
        // return and no investment plan bought.
        {{3, 0}, {}, false, true},
        {{8, 5}, {}, false, true},
        {{8, 0}, {}, false, false},
        {{10, 1, 1}, {}, false, true},
        {{11, 1, 1}, {}, false, false},
        {{15, 1}, {}, false, true},
        {{15, 2}, {}, false, false},
        {{99, 0}, {}, true, false},
    };
    for (const Case& each : cases) {
        setAttrs(each.role);
        concealFlags.FullViewOpen = each.fullView;
        EXPECT_EQ(GuideLimitCtrl::isLimitByData(each.limit), each.blocks)
            << each.limit.kind << ", " << each.limit.value << " full " << each.fullView;
    }
    // The flag is global and the last case leaves it set, so it is put back for the tests that
    // follow.
    concealFlags.FullViewOpen = false;
}

TEST_F(Tutorial, ALimitListBlocksWhenAnyEntryDoes) {
    setAttr("role_lev", 150);
    EXPECT_FALSE(GuideLimitCtrl::isLimitByList({}));
    // Level 150 is above 100 and below 201, so neither entry blocks; in the next list the bound of
    // 150 is met, and that one entry is enough.
    EXPECT_FALSE(GuideLimitCtrl::isLimitByList({{1, 100}, {2, 201}}));
    EXPECT_TRUE(GuideLimitCtrl::isLimitByList({{1, 100}, {2, 150}}));
    EXPECT_TRUE(GuideLimitCtrl::instance->isLimit(-1)) << "a step without a row";
}

}  // namespace
