/*
 * Checks the rules behind the ladder's artefacts: how far an unlock condition has come, how a
 * bonus is written, in which order artefacts are listed and what a step grants. The first two work
 * on plain values, while order and step bonus read the configuration and so run after a boot.
 */
#include <gmock/gmock.h>

#include "data/cfg/BuffData.h"
#include "data/cfg/FaqiData.h"
#include "data/proto/proto_325.h"
#include "game/crossSrv/ladder/LadderArtefacts.h"
#include "support/Scenario.h"

namespace game::ladder {
namespace {

using testing::ElementsAre;

// One unlock condition with the progress expected of it. When hasRecord is false the function gets
// a null record, as before the server has sent one.
struct ProgressCase {
    const char* what;
    config::Condition condition;
    bool hasRecord;
    int64_t current;
    int64_t target;
    bool met;
};

TEST(LadderUnlock, CountsTheConditionOfItsLabel) {
    const proto::U32501 record{.totle = 25, .succ = 7};
    // A ladder condition counts wins if it has a win target, else fights: {10, 20} gives 7 of 10,
    // {0, 20} gives 25 of 20. The current value is not cut down to the target. Without a record a
    // ladder condition is unmet even at 0 of 0, so met is more than a comparison of the two
    // numbers.
    const ProgressCase cases[] = {
        {"level short", {"lev", 0, 501}, true, 480, 501, false},
        {"level reached", {"lev", 0, 480}, true, 480, 480, true},
        {"wins come first", {"ladder", 10, 20}, true, 7, 10, false},
        {"fights without a win target", {"ladder", 0, 20}, true, 25, 20, true},
        {"nothing to count", {"ladder", 0, 0}, true, 0, 0, true},
        {"another label", {"vip", 3, 5}, true, 0, 0, true},
        {"ladder before the record", {"ladder", 0, 20}, false, 0, 20, false},
        {"even with nothing to count", {"ladder", 0, 0}, false, 0, 0, false},
        {"level needs no record", {"lev", 0, 400}, false, 480, 400, true},
    };
    for (const ProgressCase& c : cases) {
        const UnlockProgress progress = unlockProgress(&c.condition, 480, c.hasRecord ? &record : nullptr);
        EXPECT_EQ(progress.current, c.current) << c.what;
        EXPECT_EQ(progress.target, c.target) << c.what;
        EXPECT_EQ(progress.met(), c.met) << c.what;
    }
    EXPECT_TRUE(unlockProgress(nullptr, 480, &record).met());
}

// The value is divided by ten, so 25 reads 2.5, a whole result drops its decimal, and 0 takes a
// plus sign.
TEST(LadderUnlock, BonusesAreWholeTenthsOfAPercent) {
    EXPECT_EQ(bonusText(50), "+5%");
    EXPECT_EQ(bonusText(25), "+2.5%");
    EXPECT_EQ(bonusText(0), "+0%");
    EXPECT_EQ(bonusText(-25), "-2.5%");
}

class LadderArtefactTables : public support::Booted {};

TEST_F(LadderArtefactTables, OrderPutsTheArtefactsNotOwnedFirst) {
    auto& artefacts = config::edit(config::FaqiData).DATA2;
    // Leaves artefacts 1 to 5, so the expected orders stay short.
    artefacts.erase(6);
    artefacts.erase(7);
    const auto owned = [](std::initializer_list<int> ids) {
        return [ids](int id) { return std::ranges::count(ids, id) > 0; };
    };
    // Within the owned and the unowned group the ids keep rising, so owning all gives the same
    // order as owning none.
    EXPECT_THAT(artefactOrder(owned({1, 3})), ElementsAre(2, 4, 5, 1, 3));
    EXPECT_THAT(artefactOrder(owned({})), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(artefactOrder(owned({1, 2, 3, 4, 5})), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(LadderArtefactTables, AStepsBonusComesFromItsBuffRow) {
    EXPECT_EQ(stepBonus(1, 1), 50);
    EXPECT_EQ(stepBonus(7, 10), 500);
    // A step or a buff row that does not exist yields 0 instead of failing, here a step 11 and
    // then a row taken away.
    EXPECT_EQ(stepBonus(1, 11), 0);
    config::edit(config::BuffData).buff.erase("2103_3");
    EXPECT_EQ(stepBonus(3, 3), 0);
}

}  // namespace
}  // namespace game::ladder
