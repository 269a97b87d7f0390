/*
 * Checks the guild table in two ways: which place texts practiceNodePosition turns into a point,
 * and which broken copies of GuildData.json the loader refuses. The first test edits the loaded
 * table in place, so the fixture loads the shipped tables before each test. The second leaves the
 * shipped file alone and puts its broken copy into an overlay directory, which the loader then
 * reads in its place.
 */
#include <gmock/gmock.h>

#include "data/cfg/GuildData.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/ShippedTables.h"
#include "support/TempDir.h"

namespace config {
namespace {

class GuildTablesTest : public testing::Test {
protected:
    void SetUp() override { support::loadShippedTables(); }
};

TEST_F(GuildTablesTest, PracticeNodesArePlacedOnlyFromTwoWholeNumbers) {
    // Row 1 holds "pos1": "80,110", which becomes {80, 110}. A node or a row that the table lacks
    // gives nullopt, not an exception.
    EXPECT_EQ(practiceNodePosition(1, 1), (Point{80, 110}));
    EXPECT_EQ(practiceNodePosition(1, 9), std::nullopt);
    EXPECT_EQ(practiceNodePosition(1, 0), std::nullopt);
    EXPECT_EQ(practiceNodePosition(99, 1), std::nullopt);
    auto& places = edit(GuildData).DATA8;
    for (const char* text : {"12,x", "12", ",5", "12,5,", " 12,5", "12,5 "}) {
        places[1]["pos2"] = text;
        EXPECT_EQ(practiceNodePosition(1, 2), std::nullopt) << text;
    }
}

TEST_F(GuildTablesTest, ABrokenGuildTableIsRefusedAtItsPlace) {
    const struct {
        std::string from, to, error;
    } cases[] = {
        {R"("pos8": "660,400"},)", R"("pos8": "660;400"},)", R"(DATA8.1.pos8 is "660;400")"},
        {R"("pos1": "80,110")", R"("pos9": "80,110")", R"(a key "pos9")"},
        {R"("item", "value": 4000209)", R"("item", "value": 4999999)", R"("item" is 4999999)"},
        {R"("label": "dmg", "max": 60})", R"("label": "nothing", "max": 60})", R"(DATA7.1.2: "label" is nothing)"},
        {R"("6": {"name": "宝贝")", R"("7": {"name": "宝贝")", "a post 7"},
    };
    for (const auto& fault : cases) {
        const support::TempDir store;
        engine::Files files(engine::findShippedRoot(), store.path());
        const std::string path = "src/data/cfg/GuildData.json";
        const std::string shipped = *files.read(path);
        // If the shipped table no longer held this piece, replaceAll would change nothing and the
        // loader would have no fault to refuse.
        ASSERT_THAT(shipped, testing::HasSubstr(fault.from));
        engine::writeFileAtomically(store.path() / path, engine::replaceAll(shipped, fault.from, fault.to));
        files.addOverlay(store.path());
        EXPECT_THAT([&] { loadAll(files); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr(fault.error)))
            << fault.to;
    }
}

}  // namespace
}  // namespace config
