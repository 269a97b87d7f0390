/*
 * Loads tables on a worker thread and checks what the rest of the program sees before, at and
 * after the join. Each test writes a small SeedData file into an overlay folder, starts an
 * AsyncLoad and then joins it with finish() or lets it go out of scope. Until the join only the
 * start-up texts can be found, and errors met by the worker surface in finish().
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/table/AsyncLoad.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace config {
namespace {

using testing::HasSubstr;

constexpr int kFullText = 417;  // not among the start-up texts

struct Seed {
    int grade = 1;
    FIELDS(grade)
};

struct SeedTables {
    Rows<int, Seed> DATA1;
    FIELDS(DATA1)
};

// Global because the table below is bound to it by reference, so rows stay here from one test to
// the next.
SeedTables SeedData;

class TablesOnAWorker : public testing::Test {
protected:
    TablesOnAWorker() {
        files.addOverlay(store.path());
        lang.loadStartUp(files);
    }
    // Puts the full texts back, since lang is shared with the tests that follow.
    ~TablesOnAWorker() override { lang.loadAll(files); }  // the overlay holds no texts

    void write(std::string_view rows) {
        engine::writeFileAtomically(store.path() / table.path(), fmt::format(R"({{"DATA1": {}}})", rows));
    }

    // Declared first because files and table are set up after it and use its path.
    support::TempDir store;
    engine::Files files{engine::findShippedRoot(), store.path()};
    Table table{"SeedData", data::Ref::to(SeedData)};
};

TEST_F(TablesOnAWorker, FillTheTablesWhileTheStartUpTextsServeUntilTheJoin) {
    write(R"({"7": {"grade": 2}})");
    AsyncLoad load(files);
#ifndef NDEBUG
    // These guards are expected only in builds without NDEBUG, hence the condition around them.
    EXPECT_THAT([] { SeedData.DATA1.find(7); },
                testing::ThrowsMessage<engine::Error>("a table was read while the tables load on a worker"));
    EXPECT_THROW(SeedData.DATA1.size(), engine::Error);
    EXPECT_THROW(SeedData.DATA1.begin(), engine::Error);
#endif
    EXPECT_FALSE(lang.find(kFullText));

    load.finish();
    EXPECT_EQ(SeedData.DATA1.at(7).grade, 2);
    EXPECT_TRUE(lang.find(kFullText));
}

TEST_F(TablesOnAWorker, AFaultComesAtTheJoinWithItsPlaceAndLeavesTheStartUpTexts) {
    write(R"({"7": {"grade": "high"}})");
    AsyncLoad load(files);
    EXPECT_THAT([&] { load.finish(); }, testing::ThrowsMessage<engine::Error>(
                                            HasSubstr(table.path() + ": DATA1.7.grade: expected a whole number")));
    EXPECT_FALSE(lang.find(kFullText));
    EXPECT_NO_THROW(SeedData.DATA1.size());  // readable again
}

TEST_F(TablesOnAWorker, RunOneAtATimeAndAreWaitedForWhenNotJoined) {
    write(R"({"7": {"grade": 3}})");
    {
        AsyncLoad load(files);
        // Refused in the constructor, while the first load still holds its place.
        EXPECT_THAT([&] { AsyncLoad{files}; }, testing::ThrowsMessage<engine::Error>("the tables are loading already"));
    }
    // Leaving the block without finish() still waited for the worker, so the row is in place.
    EXPECT_EQ(SeedData.DATA1.at(7).grade, 3);
    EXPECT_FALSE(lang.find(kFullText));  // the texts read aside went with the load
}

}  // namespace
}  // namespace config
