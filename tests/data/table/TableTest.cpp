/*
 * Checks how JSON rows become typed fields, which files are refused and with what message, and
 * when a table is read again. The tests share one table, HerbData, whose file load() writes into
 * an overlay before loading all tables. References between rows are checked through the same
 * global table, so a row may refer to one that comes with it.
 */
#include <gmock/gmock.h>

#include "data/fields/Value.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace config {
namespace {

using testing::HasSubstr;

// Has a field for each shape under test: a small integer, a list, an optional struct, a list of
// structs, an untyped value and a reference to another row.
struct Herb {
    struct Spot {
        int x = 0;
        int y = 0;
        FIELDS(x, y)
    };
    uint8_t grade = 1;
    std::vector<int> delay;
    std::optional<Spot> home;
    std::vector<Spot> spots;
    Value extra;
    int seed = 0;
    FIELDS(grade, delay, home, spots, extra, seed)

    void checkReferences() const;
};

struct HerbTables {
    Rows<int, Herb> DATA1;
    FIELDS(DATA1)
};

HerbTables HerbData;

void Herb::checkReferences() const {
    // A seed of 0 means none: the rows below that leave it out load although there is no row 0.
    referIfSet("seed", HerbData.DATA1, seed);
}

class Tables : public testing::Test {
protected:
    void load(std::string_view rows) {
        engine::writeFileAtomically(store.path() / table.path(), fmt::format(R"({{"DATA1": {}}})", rows));
        files.addOverlay(store.path());
        loadAll(files);
    }

    support::TempDir store;
    engine::Files files{engine::findShippedRoot(), store.path()};
    Table table{"HerbData", data::Ref::to(HerbData)};
};

TEST_F(Tables, ShortFormsAndEmptyTextsBecomeTypedFields) {
    // An absent grade keeps its default of 1, but an empty text sets it to 0. A lone 66 becomes a
    // list of one, and [3, 4] fills x and y in their FIELDS order. Row 9 comes out before row 10,
    // so keys are ordered as numbers.
    load(R"({"10": {"delay": 66, "home": [3, 4], "spots": [{"y": 5}], "extra": [1, "a"], "seed": 9},
             "9": {"grade": "", "delay": "", "home": "", "spots": "", "extra": ""}})");
    EXPECT_EQ(data::toText(table.contents()),
              "{DATA1: {9: {grade: 0, delay: [], home: none, spots: [], extra: none, seed: 0}, "
              R"(10: {grade: 1, delay: [66], home: {x: 3, y: 4}, spots: [{x: 0, y: 5}], extra: {1,"a",}, seed: 9}}})");
}

TEST_F(Tables, AMissingRowIsNullOrAnErrorThatNamesIt) {
    // Rows given as a list are numbered from 1.
    load("[{}]");
    EXPECT_TRUE(HerbData.DATA1.find(1));
    // Cut to 32 bits this key would be 1, a row that exists, so the lookup must compare the whole
    // number.
    EXPECT_FALSE(HerbData.DATA1.find((int64_t{1} << 32) + 1));
    EXPECT_THAT([] { HerbData.DATA1.at(2); }, testing::ThrowsMessage<engine::Error>("HerbData.DATA1 has no row 2"));
}

TEST_F(Tables, ABrokenTableIsRefusedWithItsFileKeyAndFieldEveryTime) {
    // Each pair holds the rows and the text that must follow the file's path in the message. Items
    // in a list count from 1, so the second spot is spots.2, and a bare number such as ":3:" is a
    // line of the file. The last two hide braces in comments and in a string, which must not upset
    // the search for repeated keys.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"7": {"grade": "high"}})", ": DATA1.7.grade: expected a whole number"},
        {R"({"7": {"grade": 256}})", ": DATA1.7.grade: 256 is outside"},
        {R"({"7": {"graed": 1}})", ": DATA1.7.graed: "},
        {R"({"7": {"spots": [[1, 2], [1, 2, 3]]}})", ": DATA1.7.spots.2: expected at most 2"},
        {R"({"seven": {}})", ": DATA1.seven: "},
        {R"({"7": {"grade": 2}, "07": {"seed": 7}})", ": DATA1.07: the key \"07\" is not a plain whole number"},
        {R"({"7": {"seed": 8}})", R"(: DATA1.7: "seed" is 8, which is not in HerbData.DATA1)"},
        {"\n{", ":2: "},
        {"{\"7\": {}, // \"8\": {\n\"8\": {},\n\"7\": {}}", R"(:3: the key "7" is there twice)"},
        {R"({"7": {"grade": 1, /* } */ "spots": "\"}", "grade": 2}})", R"(:1: the key "grade" is there twice)"},
    };
    for (const auto& fault : cases) {
        const auto refusal = testing::ThrowsMessage<engine::Error>(HasSubstr(table.path() + fault.second));
        EXPECT_THAT([&] { load(fault.first); }, refusal);
        // A refused file must not count as loaded, or this second load would skip it as unchanged.
        EXPECT_THAT([&] { loadAll(files); }, refusal);
    }
}

TEST_F(Tables, LoadingAgainSkipsAnUnchangedTableAndUndoesEdits) {
    load(R"([{"grade": 2}])");
    HerbData.DATA1[1].grade = 3;  // behind the loader's back, to see whether it reads the file
    loadAll(files);
    const Herb& held = HerbData.DATA1.at(1);
    // Still 3, so the unchanged file was not read again.
    EXPECT_EQ(held.grade, 3);

    // Going through edit() lets the loader know of the change, so the next load restores the
    // file's 2.
    edit(HerbData).DATA1[1].grade = 4;
    EXPECT_EQ(held.grade, 4);
    loadAll(files);
    EXPECT_EQ(HerbData.DATA1.at(1).grade, 2);
}

}  // namespace
}  // namespace config
