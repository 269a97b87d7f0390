#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

// The library reads a number beyond a double's range as an infinity, which JSON cannot write: a settings file that
// took one from a reply would not read again.
TEST(Json, ANumberBeyondADoubleIsRefusedAndTheExtremesThatFitReadAgainAsWritten) {
    for (const char* text : {"1e400", "[1, -7777777E778]", R"({"a": {"b": 1e309}})"}) {
        EXPECT_FALSE(Json::tryParse(text)) << text;
    }
    try {
        Json::parse("[1,\n 1e400]", "reply");
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("reply"), testing::HasSubstr("out of range")));
    }

    for (const char* text : {"1.7976931348623157e308", "-9223372036854775808", "5e-324", "[0.1, -0.0, 1e308]"}) {
        const Json read = Json::parse(text);
        EXPECT_EQ(Json::parse(read.dump()), read) << text;
    }
}

// The library writes a text's bytes as they are but reads only UTF-8, so a saved text from outside could make a file
// that never reads again.
TEST(Json, WhatIsWrittenReadsAgainWhateverBytesItsTextsAndKeysHeld) {
    const Json value(
        Json::Members{{"name\xFF", "青\xE9\x9D"}, {"list", Json::Array{"\xED\xA0\x80", "\xC0\xAF", "ok 丘"}}});
    const Json read = Json::parse(value.dump());
    EXPECT_EQ(read.at("name\uFFFD").asString(), "青\uFFFD\uFFFD");
    EXPECT_EQ(read.at("list").at(2).asString(), "ok 丘");
    EXPECT_EQ(read.at("list").at(0).asString().find_first_not_of("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_NE(read.at("list").at(1).asString().find("\uFFFD"), std::string::npos);
}

}  // namespace
}  // namespace engine
