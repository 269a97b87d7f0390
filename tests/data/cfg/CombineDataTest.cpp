/*
 * Checks that loading refuses synthesis recipes and rune entries whose keys, order or contents
 * break their rules. Each case starts from the shipped table, puts a small fixed set of runes into
 * it, makes one textual fault and loads the result through an overlay. The fixed runes keep the
 * rune cases independent of the shipped rune rows, while the recipe cases still rely on the
 * shipped text.
 */
#include <gmock/gmock.h>

#include "data/cfg/CombineData.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/ShippedTables.h"
#include "support/TempDir.h"

namespace config {
namespace {

// The entries stand against their `idx` order on purpose: idx 10 comes second in the text but
// takes place 1 with gid 1, and idx 20 takes place 2 with gid 2.
constexpr std::string_view kRunes = R"(  "fuwenTab": [
    {"idx": 20, "big_name": "下品", "gid": 2, "icon": 7010101, "low": 11, "high": 12},
    {"idx": 10, "big_name": "下品", "gid": 1, "icon": 7010101, "low": 11, "high": 12},
  ],
  "fuwen": {
    "11": {"loss": [[3010003, 0, 5]], "ratio": 1000},
    "12": {"loss": [[3010003, 0, 9]], "ratio": 955},
  },)";

/// The shipped table with the rune entries and recipes above in place of its own.
std::string withRunes(const std::string& shipped) {
    // Each search starts where the last one ended, and one that starts from `npos` finds nothing,
    // so a single check after all three is enough.
    const size_t from = shipped.find("  \"fuwenTab\": [");
    const size_t recipes = shipped.find("  \"fuwen\": {", from);
    const size_t to = shipped.find("\n  },", recipes);
    if (from == std::string::npos || recipes == std::string::npos || to == std::string::npos) return shipped;
    // The 5 characters skipped are the newline, two spaces, brace and comma that close the old
    // recipes; `kRunes` brings its own closing line.
    return shipped.substr(0, from) + std::string(kRunes) + shipped.substr(to + 5);
}

class CombineTablesTest : public testing::Test {
protected:
    void SetUp() override { support::loadShippedTables(); }
};

// Recipe 108 is place 8 of group 1, so calling it 110 contradicts its place. Giving the idx 20
// entry an idx of 10 makes two entries share one.
TEST_F(CombineTablesTest, RecipesAndRuneEntriesThatBreakTheirKeyFormAreRefused) {
    const struct {
        std::string from, to, error;
    } cases[] = {
        // A recipe's id is its group times 100 plus its place in the group, which the synthesis tab rebuilds.
        {R"("103": {"id": 103, "ntype": 1)", R"("103": {"id": 103, "ntype": 6)", "leaves a gap in the groups"},
        {R"("108": {"id": 108)", R"("110": {"id": 110)", "its place in the group"},
        {R"("gain": [[4060102, 0, 1]], "limit_lv": 1})", R"("gain": [[4060102, 0, 1]], "limit_lv": 40})",
         "synthetic.103: the key opens at a lower level"},
        {R"("gain": [[4060101, 0, 1]])", R"("gain": [])", "synthetic.101: the key needs a loss and a gain"},
        {R"([[4060201, 0, 30]])", R"([[4060201, 0, 0]])", "synthetic.101: the key consumes no material"},
        // A rune entry is found by its gid as its place in idx order.
        {R"("gid": 2, "icon")", R"("gid": 3, "icon")", "fuwenTab.1: the key has gid 3, but its idx puts it at place 2"},
        {R"("idx": 20)", R"("idx": 10)", "shares its idx"},
        {R"("low": 11, "high": 12},
  ],)",
         R"("low": 11, "high": 13},
  ],)",
         R"("high" is 13)"},
    };
    for (const auto& fault : cases) {
        const support::TempDir store;
        engine::Files files(engine::findShippedRoot(), store.path());
        const std::string path = "src/data/cfg/CombineData.json";
        std::string shipped = *files.read(path);
        shipped = withRunes(shipped);
        // Checked after the runes are put in, since the rune cases look for text that comes from
        // `kRunes`.
        ASSERT_THAT(shipped, testing::HasSubstr(fault.from));
        // Every occurrence is replaced, so `from` must be unique where one row is meant. Both
        // runes end in the same `low` and `high`, which is why that case includes the closing
        // bracket to reach only the last.
        engine::writeFileAtomically(store.path() / path, engine::replaceAll(shipped, fault.from, fault.to));
        files.addOverlay(store.path());
        EXPECT_THAT([&] { loadAll(files); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr(fault.error)))
            << fault.to;
    }
}

}  // namespace
}  // namespace config
