/*
 * Reaches the members of a plain struct by name through Ref, writes them, and compares both the
 * struct and its printed text. The second test expects an exception wherever a value does not fit,
 * a type is wrong or a place does not exist.
 */
#include <map>

#include <gmock/gmock.h>

#include "data/fields/Ref.h"
#include "engine/base/Error.h"

namespace data {
namespace {

enum class Sex : uint8_t { Female, Male };

struct Sample {
    struct Step {
        int16_t x, y;
        FIELDS(x, y)
    };
    Int64 id;
    std::string name;
    Sex sex;
    uint53 exp;
    std::vector<Step> steps;
    std::optional<Step> home;
    std::map<int, uint32_t> counts;
    // The lists are what Ref goes by; MORE_FIELDS continues the first one as page 2, and the
    // printed order follows both.
    FIELDS(id, name, sex, exp)
    MORE_FIELDS(2, steps, home, counts)
};

TEST(Fields, AStructIsWrittenAndShownThroughEveryPageOfItsList) {
    // The braces zero the numbers, which the printed text and the unset y and x of the two steps
    // rely on.
    Sample sample{};
    const Ref ref = Ref::to(sample);
    // The value is 1 * 4294967296 + 2 = 4294967298.
    ref.field("id").as<Int64>() = {.high = 1, .low = 2};
    ref.field("name").as<std::string>() = "a\n";
    ref.field("sex").setInteger(1);
    ref.field("exp").setInteger(uint53::kMax);
    ref.field("steps").append().field("x").setInteger(-3);
    ref.field("steps").append().field("y").setInteger(4);
    ref.field("counts").entry("7").setInteger(4'000'000'000);

    EXPECT_EQ(sample.sex, Sex::Male);
    EXPECT_EQ(toText(ref), R"({id: 4294967298, name: "a\n", sex: 1, exp: 9007199254740991, )"
                           R"(steps: [{x: -3, y: 0}, {x: 0, y: 4}], home: none, counts: {7: 4000000000}})");
}

TEST(Fields, MisuseThrowsInsteadOfWrappingOrReadingWildMemory) {
    Sample sample{};
    const Ref ref = Ref::to(sample);
    // Sex is stored in a uint8_t, where 256 would wrap to 0 and read as Female.
    EXPECT_THROW(ref.field("sex").setInteger(256), engine::Error);
    EXPECT_THROW(ref.field("exp").setInteger(uint53::kMax + 1), engine::Error);
    EXPECT_THROW(ref.field("name").getInteger(), engine::Error);
    EXPECT_THROW(ref.field("id").as<std::string>(), engine::Error);
    EXPECT_THROW(ref.field("home").element(0), engine::Error);
    EXPECT_THROW(ref.field("counts").entry("seven"), engine::Error);
    EXPECT_THROW(ref.field("nothing"), engine::Error);
}

}  // namespace
}  // namespace data
