/*
 * Writes sheets, and books of several sheets, to bytes and reads them back: whole bytes must give
 * an equal value, cut or impossible ones an Error. The cases start from one sample, changed where
 * a test needs it.
 */
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/sheet/SheetFile.h"

namespace engine {
namespace {

// The first frame ends exactly at the picture's edges, 2 + 62 = 64 and 2 + 30 = 32, so a single
// pixel further is too far. The picture holds a zero byte, hence the explicit length of 12:
// without it the string would stop after 7.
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
    // The plus turns each lambda into a plain function pointer, since a braced list needs one type
    // for all its elements.
    for (const auto spoil :
         {+[](SheetFile& s) { s.frames[0].rect.x = 3; }, +[](SheetFile& s) { s.frames[0].rect.y = -1; },
          +[](SheetFile& s) { s.frames[0].insets.top = -1; }, +[](SheetFile& s) { s.density = 0; },
          +[](SheetFile& s) { s.width = 100'000; }}) {
        SheetFile sheet = sampleSheet();
        spoil(sheet);
        EXPECT_THROW(SheetFile::decode(sheet.encode()), Error);
    }
}

TEST(SheetBook, SurvivesARoundTripAndTakesASheetAsABookOfOnePage) {
    SheetFile second = sampleSheet();
    second.frames = {{.name = "other.png"}};
    const SheetBook book{{sampleSheet(), second}};
    const std::string bytes = book.encode();
    EXPECT_EQ(SheetBook::decode(bytes).pages, book.pages);
    EXPECT_EQ(SheetBook::decode(sampleSheet().encode()).pages, std::vector{sampleSheet()});

    const std::vector<SheetBook::Page> index = SheetBook::index(bytes);
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[1].frames, std::vector<std::string>{"other.png"});
    // A page's offset counts from the start of the book, and the slice it marks is a complete
    // sheet file.
    EXPECT_EQ(SheetFile::decode(std::string_view(bytes).substr(index[1].offset, index[1].length)), second);
    EXPECT_EQ(index[1].offset + index[1].length, bytes.size());

    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(SheetBook::decode(bytes.substr(0, length)), Error) << length;
    }
    EXPECT_THROW(SheetBook::index(SheetBook{{sampleSheet(), sampleSheet()}}.encode()), Error) << "a frame in two pages";
}

}  // namespace
}  // namespace engine
