#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/sheet/SheetFile.h"

namespace engine {
namespace {

SheetFile sampleSheet() {
    return {.width = 64,
            .height = 32,
            .density = 2,
            .frames = {{"按\n钮.png", {2, 2, 62, 30}, {0.5, 1}, {32, 17}, {1, 2, 3, 4}}, {.name = "blank.png"}},
            .picture = std::string("pixels\n\0more", 12)};
}

TEST(SheetFile, SurvivesARoundTrip) {
    EXPECT_EQ(SheetFile::decode(sampleSheet().encode()), sampleSheet());
}

TEST(SheetFile, RefusesAFileCutShortAnywhere) {
    const std::string bytes = sampleSheet().encode();
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(SheetFile::decode(bytes.substr(0, length)), Error) << length;
    }
}

TEST(SheetFile, RefusesImpossibleGeometry) {
    for (const auto spoil :
         {+[](SheetFile& s) { s.frames[0].rect.x = 3; }, +[](SheetFile& s) { s.frames[0].rect.y = -1; },
          +[](SheetFile& s) { s.frames[0].insets.top = -1; }, +[](SheetFile& s) { s.density = 0; },
          +[](SheetFile& s) { s.width = 100'000; }}) {
        SheetFile sheet = sampleSheet();
        spoil(sheet);
        EXPECT_THROW(SheetFile::decode(sheet.encode()), Error);
    }
}

}  // namespace
}  // namespace engine
