/*
 * Pins down the text form of Value in both directions: the exact literal that toLiteral writes,
 * the looser spellings that fromLiteral also takes, and the texts it refuses as a whole by
 * returning an absent value.
 */
#include <gmock/gmock.h>

#include "data/fields/Value.h"

namespace {

using namespace std::string_literals;

TEST(ValueLiteral, ValuesAreWrittenOnOneLineAndReadBack) {
    // Control bytes become three decimal digits, so that a digit after them stays apart: a zero
    // byte followed by "1" is \0001. Keys that count up from 1 are left out, which is why 1 and 2
    // stand bare in the last case.
    const std::pair<Value, std::string> cases[] = {
        {5, "5"},
        {-2.5, "-2.5"},
        {1e20, "1e+20"},
        {false, "false"},
        {"a\"b", R"("a\"b")"},
        {"two\nlines\r", R"("two\nlines\013")"},
        {"ends in \\", R"("ends in \\")"},
        {"\0"s + "1\x7f青", R"("\0001\127青")"},
        {Value::map({}), "{}"},
        {Value::map({{"name", "a"}, {2, 2}, {1, 1}, {true, Value::list({7})}}), R"({1,2,["name"]="a",[true]={7,},})"},
    };
    for (const auto& [value, literal] : cases) {
        EXPECT_EQ(value.toLiteral(), literal);
        EXPECT_EQ(Value::fromLiteral(literal), value) << literal;
    }
    EXPECT_EQ(Value().toLiteral(), std::nullopt);
}

TEST(ValueLiteral, LooserFormsReadAsTheirPlainOnes) {
    // Whole-number keys with gaps close up in ascending order, so 5 comes before 10. Where a key
    // is given twice, the later value wins.
    const std::pair<std::string, std::string> cases[] = {
        {" { {1001, 1,5} ,\n\t{.5,2E1} } ", "{{1001,1,5,},{0.5,20,},}"},
        {R"({[10]="b",[5]="a"})", R"({"a","b",})"},
        {R"({"old",[1]="new",["k"]=1,["k"]=2})", R"({"new",["k"]=2,})"},
        {"\"a\\\nb\\t\\65\\'\"", R"("a\nb\009A'")"},
    };
    for (const auto& [loose, plain] : cases) EXPECT_EQ(Value::fromLiteral(loose).toLiteral(), plain);
}

TEST(ValueLiteral, AnythingElseIsAbsentAndNeverPartlyRead) {
    for (const std::string text : {"", "f(1)", "1 2", "truely", "{1", "{,}", "{1 2}", "{[1]2}", "{[{}]=1}", "{a=1}",
                                   "+1", "1e999", "\"open", "\"a\nb\"", "\"\\256\"", "\"\\q\"", "\"\\"}) {
        EXPECT_TRUE(Value::fromLiteral(text).isAbsent()) << text;
    }
    // The braces balance, so depth alone is the reason for refusal; a reader that recursed without
    // a limit could run out of stack.
    EXPECT_TRUE(Value::fromLiteral(std::string(100'000, '{') + std::string(100'000, '}')).isAbsent());
}

}  // namespace
