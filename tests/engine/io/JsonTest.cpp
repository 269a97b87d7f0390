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

}  // namespace
}  // namespace engine
