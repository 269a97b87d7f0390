/*
 * Builds a small grid and checks how MapConfig turns pixels into cells, packs cell codes, numbers
 * and links the blocks, and survives being written and read again. threeBlocks() supplies the map
 * for most tests, and the expected numbers follow from its 34 by 7 cells of 40 pixels, 1360 by 280
 * in all. The last test damages its serialized text piece by piece.
 */
#include <gtest/gtest.h>

#include "data/map/MapConfig.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "support/Grids.h"

namespace config {
namespace {

/// Two rectangles side by side; a wall cuts the first column off the left one.
MapConfig threeBlocks() {
    // Column 1 becomes block 101, columns 3 to 32 block 102, and columns 33 and 34 block 103.
    MapConfig map = support::makeGrid(34, 7, [](GridPos cell) { return cell.x != 2; });
    // Gives the written file a "0":[1] entry, which the last test turns into a bad tile column.
    map.voidMapTileInfo[0].insert(1);
    return map;
}

TEST(MapConfig, PixelsFallIntoCellsCountedFromOne) {
    // The right edge belongs to the cell: pixel 40 is still in cell 1 and 41 is in cell 2, so
    // pixel 0 falls outside.
    EXPECT_EQ(GridPos::ofPixel({40, 40}), (GridPos{1, 1}));
    EXPECT_EQ(GridPos::ofPixel({41, 0.5}), (GridPos{2, 1}));

    const MapConfig map = threeBlocks();
    // 1361 and 281 lie one pixel past the map. 1e30 and NAN fit no int, so they must not reach a
    // plain conversion.
    const engine::Vec2 outside[] = {{0, 20}, {-500, -500}, {1361, 20}, {20, 281}, {1e30, 20}, {NAN, 20}};
    for (const auto pixel : outside) EXPECT_FALSE(map.isWalkable(GridPos::ofPixel(pixel))) << pixel.x;
}

TEST(MapConfig, CellCodesHoldAreasAndTheBlock) {
    // The last three digits are the block and each pair before them is an area: 11, 12 and 101.
    EXPECT_EQ(makeCellCode(std::array{MapAreaType::WALK, MapAreaType::MASK}, 101), 1112101u);
    EXPECT_TRUE(hasAreaType(1112101, MapAreaType::MASK));
    EXPECT_TRUE(hasAreaType(1112101, MapAreaType::WALK));
    EXPECT_FALSE(hasAreaType(11101, MapAreaType::MASK));
    EXPECT_FALSE(hasAreaType(11101, MapAreaType::NO_WALK));
    EXPECT_TRUE(hasAreaType(0, MapAreaType::NO_WALK));
}

TEST(MapConfig, BlocksAreNumberedInScanOrderAndLinkedEveryThirdCell) {
    const MapConfig map = threeBlocks();
    EXPECT_EQ(map.blockAt({1, 7}), 101);
    EXPECT_EQ(map.blockAt({32, 1}), 102);
    EXPECT_EQ(map.blockAt({33, 1}), 103);
    // Block 101 is absent because the wall leaves it without a neighbour.
    EXPECT_EQ(map.blockInfo, (std::map<int, std::vector<int>>{{102, {103}}, {103, {102}}}));
    // The key joins both blocks, 102 and 103. The links run between the centres of columns 32 and
    // 33, 31 * 40 + 20 = 1260 and 1300, in rows 1, 4 and 7.
    EXPECT_EQ(map.findWayInfo.at(102103), (std::vector<FindWayLink>{{LinkType::Walk, {1260, 20}, {1300, 20}},
                                                                    {LinkType::Walk, {1260, 140}, {1300, 140}},
                                                                    {LinkType::Walk, {1260, 260}, {1300, 260}}}));
}

TEST(MapConfig, AGridFileReadsBackAsWritten) {
    EXPECT_EQ(MapConfig::parse(threeBlocks().serialize(), "Map1"), threeBlocks());
}

TEST(MapConfig, ABadGridFileIsRefusedWithItsNameAndTheReason) {
    const std::string good = threeBlocks().serialize();
    const auto with = [&](std::string_view from, std::string_view to) { return engine::replaceAll(good, from, to); };
    // An empty reason, as for the file cut in half, accepts any message that starts with the map's
    // name.
    const std::pair<std::string, std::string> cases[] = {
        {good.substr(0, good.size() / 2), ""},
        {with("\"width\":1360", "\"width\":1400"), "width is 1400"},
        {with("\"gzMaxX\":34", "\"gzMaxX\":-1"), "out of range"},
        {with("\"blockInfo\"", "\"other\""), "blockInfo"},
        {with("\"gridInfo\":[", "\"gridInfo\":[[],"), "9 rows"},
        {with("[11101,0,", "[11101,"), "33 cells"},
        {with("[11101,", "[11000,"), "bad cell code 11000"},
        {with("[1,[1260,20]", "[9,[1260,20]"), "unknown type 9"},
        {with("[1260,20]", "[-20,20]"), "no cell centre of block 102"},
        {with("\"103\":[102]", "\"103\":[101]"), "disagree"},
        {with("\"0\":[1]", "\"9\":[1]"), "no tile column 9"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            MapConfig::parse(text, "Map1");
            ADD_FAILURE() << "accepted despite: " << reason;
        } catch (const engine::Error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("Map1") && message.find(reason) != std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace config
