/*
 * Checks that a quality out of range is clamped and that hex texts become colours, or white when
 * unreadable.
 */
#include <gtest/gtest.h>

#include "util/ColorTools.h"

namespace util::ColorTools {
namespace {

TEST(ColorTools, QualitiesOutOfRangeTakeTheNearestColour) {
    EXPECT_EQ(GetColorByQuantity(9), "#ff2323");
    EXPECT_EQ(GetColorByQuantity(3), "#00eff8");
    EXPECT_EQ(GetColorByQuantity(0), "#ffffff");
}

TEST(ColorTools, UnreadableColoursAreWhite) {
    EXPECT_EQ(ConvertHexToRGB(ColorData::GRAY_COLOR), (engine::Color{127, 127, 127}));
    // The alpha comes from the argument, 9, and the text's last two digits are ignored.
    EXPECT_EQ(getC4bColor("#ff360011", 9), (engine::Color{255, 54, 0, 9}));
    for (const char* text : {"white", "", "#12", "#gggggg"}) EXPECT_EQ(ConvertHexToRGB(text), engine::kWhite) << text;
}

}  // namespace
}  // namespace util::ColorTools
