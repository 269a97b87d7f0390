/*
 * Parses replies that differ in one optional member and checks that 1 and true switch the flag on,
 * while "1", 0, false and a missing member leave it off.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "hotupdate/RootReply.h"

namespace hotupdate {
namespace {

TEST(RootReply, OnlyTheNumberOneOrTrueAsksForStoreReviewMode) {
    const std::pair<const char*, bool> cases[] = {
        {R"(, "is_test": 1)", true},  {R"(, "is_test": true)", true},   {R"(, "is_test": "1")", false},
        {R"(, "is_test": 0)", false}, {R"(, "is_test": false)", false}, {"", false},
    };
    for (const auto& [member, isTest] : cases) {
        // Each member brings its own leading comma, so the empty one still leaves valid JSON.
        const auto reply =
            RootReply::parse(fmt::format(R"({{"packageUrl": "http://cdn.test/", "time": 5{}}})", member));
        ASSERT_TRUE(reply) << member;
        EXPECT_EQ(reply->is_test, isTest) << member;
    }
}

}  // namespace
}  // namespace hotupdate
