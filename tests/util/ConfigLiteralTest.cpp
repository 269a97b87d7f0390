/*
 * Checks how a struct described by FIELDS is turned into a table literal and back. The tests go
 * through data::ConstRef to write or look up parts of a Row, and through data::Ref to fill one.
 * Text is first read into a loose Value with no knowledge of the struct, and assign then fits that
 * Value to the row's field types. So bad syntax shows up as an empty result from unserialize, and
 * a wrong shape as false from assign. All the struct tests start from the row that sample()
 * builds.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "util/ConfigLiteral.h"

namespace util {
namespace {

namespace Literal = ConfigLiteral;
using testing::ElementsAre;

// Has one field for each shape the literal treats in its own way: numbers, text, a list, an
// optional struct, a map keyed by text, a map keyed by number and a flag. The order in FIELDS
// matters, since it is the order of writing and also gives each field its place number, with lev
// as 1.
struct Row {
    struct Step {
        int16_t x = 0;
        int16_t y = 0;
        FIELDS(x, y)
    };
    int lev = 0;
    std::string name;
    double rate = 0;
    std::vector<int> gains;
    std::optional<Step> home;
    std::map<std::string, int> attr;
    std::map<int, std::string> byLevel;
    bool shown = false;
    FIELDS(lev, name, rate, gains, home, attr, byLevel, shown)
};

Row sample() {
    return {.lev = 3,
            .name = "青\"丘\\\n",
            .rate = 0.25,
            .gains = {5, 7},
            .home = Row::Step{1, -2},
            .attr = {{"dmg", 10}},
            .byLevel = {{5, "五"}, {9, "九"}},
            .shown = true};
}

TEST(ConfigLiteral, ARowIsWrittenOneKeyedEntryALineAndItsListsWithoutKeys) {
    const Row row = sample();
    // An optional is written as a list of none or one, hence the double brace around home. The map
    // keyed by number loses its keys 5 and 9 and is written like a list, while attr keeps its text
    // key. A newline inside a text becomes a backslash followed by a real newline.
    EXPECT_EQ(Literal::serialize(data::ConstRef::to(row)),
              "{[\"lev\"]=3,\n[\"name\"]=\"青\\\"丘\\\\\\\n\",\n[\"rate\"]=0.25,\n[\"gains\"]={5,7,},\n"
              "[\"home\"]={{[\"x\"]=1,\n[\"y\"]=-2,\n},},\n[\"attr\"]={[\"dmg\"]=10,\n},\n"
              "[\"byLevel\"]={\"五\",\"九\",},\n[\"shown\"]=true,\n}");
    // The literal is split in two because a hex escape in C++ would take the 2 as another hex
    // digit. The output needs all three digits for a like reason: a shorter escape would run into
    // the 2 that follows.
    EXPECT_EQ(Literal::serialize(Value("\x01"
                                       "2")),
              "\"\\0012\"")
        << "a control byte as three digits";
    EXPECT_EQ(Literal::plainText(data::ConstRef::to(row).field("name")), row.name);
    EXPECT_THROW(Literal::serialize(Value()), engine::Error);
}

TEST(ConfigLiteral, WhatIsWrittenReadsBackIntoTheSameRowButNumberKeysAreNumberedAfresh) {
    const Row row = sample();
    const auto read = Literal::unserialize(Literal::serialize(data::ConstRef::to(row)));
    ASSERT_TRUE(read);
    Row copy;
    ASSERT_TRUE(Literal::assign(data::Ref::to(copy), *read));
    EXPECT_EQ(copy.name, row.name);
    EXPECT_EQ(copy.rate, row.rate);
    EXPECT_THAT(copy.gains, ElementsAre(5, 7));
    EXPECT_EQ(copy.home->y, -2);
    EXPECT_EQ(copy.attr.at("dmg"), 10);
    // Keys 5 and 9 were never written, so the reader numbers the entries from 1 in their old
    // order.
    EXPECT_THAT(copy.byLevel, ElementsAre(std::pair{1, "五"}, std::pair{2, "九"}));
    EXPECT_TRUE(copy.shown);
}

TEST(ConfigLiteral, TheReaderTakesDataInEveryWrittenFormAndNothingElse) {
    struct Case {
        std::string_view text;
        std::optional<Value> meant;
    };
    const Value list = Value::list({1, 2});
    // Each text is paired with the value it means, or with nullopt where it must be refused.
    // Decimal escapes count as characters, so \65 reads as A. Names, calls and sums are refused
    // because the reader takes data and evaluates nothing.
    const Case cases[] = {
        {"0x1F", 31},
        {" -2.5e1 ", -25},
        {"'单\\'引'", "单'引"},
        {"\"\\65\\n\"", "A\n"},
        {"{1, 2,}", list},
        {"{1;2}", std::nullopt},
        {"{ lev = 3, [\"name\"] = 'a', [4] = true }", Value::map({{"lev", 3}, {"name", "a"}, {4, true}})},
        {"{\n  1,\n  2\n}", list},
        {"", std::nullopt},
        {"lev", std::nullopt},
        {"os.exit()", std::nullopt},
        {"1 + 2", std::nullopt},
        {"{[{}]=1}", std::nullopt},
        {"\"open", std::nullopt},
        {"12abc", std::nullopt},
        {"nil", std::nullopt},
        {"{f()}", std::nullopt},
    };
    for (const Case& each : cases) EXPECT_EQ(Literal::unserialize(each.text), each.meant) << each.text;
    // The braces balance, so only the nesting limit can refuse this one.
    EXPECT_FALSE(Literal::unserialize(std::string(100, '{') + std::string(100, '}'))) << "too deep";
}

TEST(ConfigLiteral, AValueOfAnotherShapeIsRefusedAndLeavesTheRowAsItWas) {
    const Row before = sample();
    const Value refused[] = {
        Value::map({{"lev", 2.5}}),                                             // a fraction for a whole number
        Value::map({{"lev", 1e12}}),                                            // beyond an int
        Value::map({{"lev", "3"}}),                                             // a text for a number
        Value::map({{"level", 3}}),                                             // no such field
        Value::map({{"gains", Value::map({{2, 1}})}}),                          // a list with a gap
        Value::map({{"home", Value::list({Value::map({}), Value::map({})})}}),  // two in an optional
        Value::map({{"byLevel", Value::map({{"a", "x"}})}}),                    // a text key for a number key
        Value::map({{"attr", Value::map({{"dmg", true}})}}),
        Value::map({{"lev", 1}, {1, 2}}),  // one field twice, by name and by place
        Value(3),
    };
    for (const Value& value : refused) {
        // A fresh copy for each value keeps one case from hiding what another changed.
        Row row = before;
        EXPECT_FALSE(Literal::assign(data::Ref::to(row), value)) << *value.toLiteral();
        EXPECT_EQ(Literal::serialize(data::ConstRef::to(row)), Literal::serialize(data::ConstRef::to(before)));
    }
    Row row = before;
    // The number key 1 means the first field in FIELDS, which is lev, so 8 lands there.
    ASSERT_TRUE(Literal::assign(data::Ref::to(row), Value::map({{1, 8}, {"name", "x"}})));
    EXPECT_EQ(row.lev, 8) << "a field may be given by its place";
    EXPECT_TRUE(row.gains.empty()) << "what the literal leaves out is cleared, as a replaced table";
}

TEST(ConfigLiteral, NumbersReadAsTheEditorReadsThem) {
    EXPECT_EQ(Literal::readNumber(" 12 "), 12);
    EXPECT_EQ(Literal::readNumber("0x10"), 16);
    EXPECT_EQ(Literal::readNumber("-1.5"), -1.5);
    // The whole text must be one number: a second number, a leading plus, a double minus or a
    // value too large for a double gives nothing.
    for (const char* text : {"", "1 2", "abc", "1e999", "--1", "+1"}) EXPECT_FALSE(Literal::readNumber(text)) << text;
}

TEST(ConfigLiteral, PartsAreFoundByTheirCollectionsKeys) {
    const Row row = sample();
    const data::ConstRef at = data::ConstRef::to(row);
    EXPECT_THAT(Literal::keysOf(at.field("byLevel")), ElementsAre("5", "9"));
    EXPECT_THAT(Literal::keysOf(at.field("gains")), ElementsAre("1", "2"));
    EXPECT_EQ(Literal::keysOf(at).front(), "lev");
    EXPECT_EQ(Literal::partOf(at.field("byLevel"), "9")->as<std::string>(), "九");
    EXPECT_EQ(Literal::partOf(at.field("gains"), "2")->getInteger(), 7);
    // List parts are counted from 1 and gains holds two, so both 0 and 3 fall outside.
    for (const char* missing : {"0", "3", "x", ""}) EXPECT_FALSE(Literal::partOf(at.field("gains"), missing));
    EXPECT_FALSE(Literal::partOf(at, "nothing"));
    // A plain number has no parts, which gives an empty list of keys and not an error.
    EXPECT_TRUE(Literal::keysOf(at.field("lev")).empty());
}

}  // namespace
}  // namespace util
