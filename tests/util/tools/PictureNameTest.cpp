/*
 * Checks that a plain picture name comes back unchanged and that other names give no value.
 */
#include <string>

#include <gtest/gtest.h>

#include "util/tools/PictureName.h"

namespace util::Tools {
namespace {

TEST(PictureName, OnlyPlainNamesOfAtMost64CharactersPass) {
    const std::string longest(64, 'a');
    for (const std::string& plain : {std::string("1003"), std::string("snow_boss-2"), longest})
        EXPECT_EQ(plainPictureName(plain), plain);
    // The explicit length 3 keeps the zero byte in the string; without it the literal would end
    // after "a", a plain name.
    for (const std::string& refused :
         {std::string(""), longest + "a", std::string("../login/bg"), std::string("a/b"), std::string("a.png"),
          std::string("名"), std::string("a b"), std::string("a\0b", 3), std::string("%s")})
        EXPECT_FALSE(plainPictureName(refused)) << refused;
}

}  // namespace
}  // namespace util::Tools
