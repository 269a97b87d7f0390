/*
 * Checks the boss tables in two ways: lookups against the shipped rows, and loading against copies
 * with one fault each. The lookup tests read the global tables that the fixture loads, and expect
 * exact ids and levels from them, so a change to those rows needs a change here. The fault test
 * edits the table's text, lays the copy over the shipped file and expects the load to throw.
 */
#include <gmock/gmock.h>

#include "data/cfg/BelongBossData.h"
#include "data/cfg/JindiBossData.h"
#include "data/cfg/LevBossData.h"
#include "data/cfg/ShareBossData.h"
#include "data/cfg/WorldBossData.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/ShippedTables.h"
#include "support/TempDir.h"
#include "util/tools/Levels.h"

namespace config {
namespace {

class BossTables : public testing::Test {
protected:
    void SetUp() override { support::loadShippedTables(); }
};

TEST_F(BossTables, RealmBossesAreFoundOnlyByTheirExactKey) {
    EXPECT_EQ(realmKey(1, 2), "1_2");
    EXPECT_EQ(BelongBossData.DATA1.at(realmKey(1, 3)).mon_id, 60004);
    // Keys are compared as text, so a padded number or another separator finds nothing.
    for (const char* key : {"01_2", "1_02", "1-2", "12"}) EXPECT_FALSE(BelongBossData.DATA1.contains(key)) << key;
    EXPECT_TRUE(JindiBossData.DATA3.contains(realmKey(6, 2)));
}

TEST_F(BossTables, LookupsBeyondTheRowsGiveNothing) {
    // One past the row count must be free, which holds as long as the keys run from 1 without
    // gaps.
    EXPECT_EQ(LevBossData.DATA1.find(static_cast<int>(LevBossData.DATA1.size()) + 1), nullptr);
    EXPECT_EQ(WorldBossData.DATA1.find(0), nullptr);
    EXPECT_EQ(ShareBossData.stepGain(0), nullptr);
    // Steps 0 and 11 lie just outside the rows and 10 is the last inside, so both edges are held.
    EXPECT_EQ(ShareBossData.stepGain(11), nullptr);
    EXPECT_EQ(ShareBossData.stepGain(10)->step, 10);
    EXPECT_EQ(JindiBossData.floorRow(7), nullptr);
    EXPECT_EQ(JindiBossData.floorRow(6)->map_id, 2506);
    EXPECT_EQ(JindiBossData.resetRow(0), nullptr);
    EXPECT_EQ(JindiBossData.resetRow(static_cast<int>(JindiBossData.DATA4.size()) + 1), nullptr);
}

TEST_F(BossTables, ALevelConditionGivesTheLevelNeededAndNoneGivesZero) {
    EXPECT_EQ(util::Tools::getCondValueByTag(WorldBossData.DATA1.at(4).cond, "lev"), 401);
    EXPECT_EQ(util::Tools::getCondValueByTag(BelongBossData.DATA1.at("1_1").cond, "lev"), 101);
    EXPECT_EQ(util::Tools::getCondValueByTag(JindiBossData.floorRow(3)->cond, "lev"), 701);
    // The tag must match the whole label: "lev_let" begins with "lev" but does not count as it.
    EXPECT_EQ(util::Tools::getCondValueByTag({{.label = "lev_let", .target = 2, .target_value = 100}}, "lev"), 0);
}

// Each case swaps `from` for `to` in one table and names the place the error must give. Renaming
// key 3 to 30, for example, leaves 4 right after 2, so the gap is reported at DATA1.4.
TEST_F(BossTables, ABrokenBossTableIsRefusedAtItsPlace) {
    const struct {
        std::string table, from, to, error;
    } cases[] = {
        {"LevBossData", R"("3": {"boss_id": 3,)", R"("30": {"boss_id": 30,)", "DATA1.4: the key leaves a gap"},
        {"LevBossData", R"("mon_id": 40002)", R"("mon_id": 49999)", R"(DATA1.2: "mon_id" is 49999)"},
        {"ShareBossData", R"("30002": {"base_id": 30002)", R"("30002": {"base_id": 30003)",
         R"(DATA3.30002: the key does not match "base_id")"},
        {"ShareBossData", "[4000102, 1, 1]", "[4999999, 1, 1]", R"(DATA1.summon_loss.value: "base_id" is 4999999)"},
        {"JindiBossData", R"("floor": 2,)", R"("floor": 5,)", "DATA2: floor 5 is at place 2"},
        {"JindiBossData", "[43107, 3300, 2900]", "[99107, 3300, 2900]", R"(DATA3.1_1.boss: "mon_id" is 99107)"},
        {"WorldBossData", R"("value": 4000104)", R"("value": 4999999)", R"("reset_item" is 4999999)"},
    };
    for (const auto& fault : cases) {
        // A fresh folder for each case keeps one fault from leaking into the next.
        const support::TempDir store;
        engine::Files files(engine::findShippedRoot(), store.path());
        const std::string path = "src/data/cfg/" + fault.table + ".json";
        const std::string shipped = *files.read(path);
        // Without this check a changed table would make the replacement do nothing, and the case
        // would fail for a misleading reason.
        ASSERT_THAT(shipped, testing::HasSubstr(fault.from)) << fault.table;
        // The copy keeps the table's relative path, by which the overlay puts it in place of the
        // shipped one.
        engine::writeFileAtomically(store.path() / path, engine::replaceAll(shipped, fault.from, fault.to));
        files.addOverlay(store.path());
        EXPECT_THAT([&] { loadAll(files); },
                    testing::ThrowsMessage<engine::Error>(testing::HasSubstr(path + ": " + fault.error)))
            << fault.table << " " << fault.to;
    }
}

}  // namespace
}  // namespace config
