// A recipe in src/data/map/ becomes grid files, ground and backdrop tiles, and a small map.

#include "content/build/Job.h"
#include "content/build/Parallel.h"
#include "content/draw/SheetPacker.h"
#include "content/map/Backdrop.h"
#include "content/map/MapPainter.h"
#include "content/map/WalkGrid.h"

namespace content {
namespace {

using config::kBottomTileSize;
using config::MapTileSize;

/// A small map has one pixel for this many of the map.
constexpr int kSmallMapDivisor = 8;

// JPEG has no alpha channel, so it is chosen only if the top byte of every pixel, its alpha, is
// 0xff. The search ends at the first row with a pixel that is not opaque.
std::string sheetOf(Canvas picture) {
    bool opaque = true;
    for (int y = 0; y < picture.height() && opaque; ++y) {
        opaque = std::ranges::all_of(picture.row(y), [](uint32_t pixel) { return pixel >> 24 == 0xff; });
    }
    std::vector<DrawnFrame> frames;
    frames.push_back({"default", std::move(picture)});
    return packSheet(frames, {.format = opaque ? PictureFormat::Jpeg : PictureFormat::Png}).encode();
}

// Each pixel becomes the average, rounded down, of a square of 8 by 8 source pixels.
Canvas shrink(const Canvas& tile) {
    constexpr int kSide = kSmallMapDivisor;
    Canvas small(tile.width() / kSide, tile.height() / kSide);
    for (int y = 0; y < small.height(); ++y) {
        for (size_t left = 0; uint32_t & pixel : small.row(y)) {
            // Two channels at a time, each with room to grow.
            constexpr uint32_t kPair = 0x00ff00ff;
            // Each channel has 16 bits for its sum, and 64 pixels of 255 add up to 16320, so no
            // sum spills into its neighbour.
            uint32_t redBlue = 0, alphaGreen = 0;
            for (int line = 0; line < kSide; ++line) {
                for (const uint32_t source : tile.row(y * kSide + line).subspan(left, kSide)) {
                    redBlue += source & kPair;
                    alphaGreen += source >> 8 & kPair;
                }
            }
            // Dividing the pair at once pushes the remainder of the upper channel into the bits
            // above the lower one; the mask clears it.
            pixel = (redBlue / (kSide * kSide) & kPair) | (alphaGreen / (kSide * kSide) & kPair) << 8;
            left += kSide;
        }
    }
    return small;
}

// Rounds up, so a part of a tile at the edge counts as a whole one: 1000 pixels in tiles of 256
// need 4.
int tilesAcross(int pixels, int tileSize) {
    return (pixels + tileSize - 1) / tileSize;
}

/// Writes the ground tiles and the small map, and notes in `grid` which tiles are void.
void writeGround(Workspace& workspace, const MapRecipe& recipe, const Terrain& terrain, config::MapConfig& grid) {
    const Theme& theme = Theme::named(recipe.theme);
    const MapPainter painter(recipe, terrain, theme);
    const int columns = tilesAcross(recipe.width, MapTileSize);
    std::vector<Canvas> pieces(static_cast<size_t>(columns * tilesAcross(recipe.height, MapTileSize)));
    // Tiles are painted in parallel, and each call stores only into its own slot of `pieces`. What
    // they share, the small map and the void list in `grid`, is left to the loop below, which runs
    // alone.
    parallelFor(pieces.size(), [&](size_t i) {
        const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
        Canvas tile = painter.paint(column * MapTileSize, row * MapTileSize, MapTileSize);
        // A tile without ink gets no file, and its empty slot marks it as void for the loop below.
        if (tile.inkBounds().width == 0) return;
        // The small copy has to be made first, as the tile is moved away in the next step.
        pieces[i] = shrink(tile);
        workspace.write(fmt::format("res/maps/{}/pic{}_{}.csprite", grid.mapId, row, column), sheetOf(std::move(tile)));
    });

    Canvas smallMap =
        paintBackdrop({recipe.width / kSmallMapDivisor, recipe.height / kSmallMapDivisor}, theme, recipe.seed);
    for (int i = 0; const Canvas& piece : pieces) {
        const int row = i / columns, column = i++ % columns;
        if (piece.width() == 0) {
            grid.voidMapTileInfo[column].insert(row);
        } else {
            // Row 0 lies at the bottom of the map, while the canvas counts y from the top. On a
            // small map 100 high, pieces of 32 start at 68, 36, 4 and -28, so the highest row may
            // begin above the edge.
            const Vec2 corner{column * piece.width(), smallMap.height() - (row + 1) * piece.height()};
            smallMap.draw(piece, engine::Affine::translation(corner));
        }
    }
    workspace.write(fmt::format("res/maps/smallMap/{}.csprite", grid.mapId), sheetOf(std::move(smallMap)));
}

void writeBackdrop(Workspace& workspace, const MapRecipe& recipe) {
    const Canvas backdrop = paintBackdrop(recipe.backdrop, Theme::named(recipe.theme), recipe.seed);
    for (int row = 0; row < tilesAcross(backdrop.height(), kBottomTileSize); ++row) {
        for (int column = 0; column < tilesAcross(backdrop.width(), kBottomTileSize); ++column) {
            // Rows count from the bottom here too, so the top of the last row is negative when the
            // height is not a multiple of the tile size.
            const int top = backdrop.height() - (row + 1) * kBottomTileSize;
            workspace.write(fmt::format("res/maps/bottom/{}/{}_{}.csprite", recipe.ids.front(), row, column),
                            sheetOf(backdrop.crop({column * kBottomTileSize, top, kBottomTileSize, kBottomTileSize})));
        }
    }
}

// `writeGround` has to come before the grids are saved, because it adds the void tiles to `grid`.
// It also names its files by the `mapId` that `grid` holds at that point, before the loop changes
// it.
void buildMap(Workspace& workspace, const std::string& path) {
    const MapRecipe recipe = MapRecipe::read(workspace.readJson(path));
    const Terrain terrain(recipe);
    config::MapConfig grid = makeWalkGrid(recipe, terrain);
    writeGround(workspace, recipe, terrain, grid);
    writeBackdrop(workspace, recipe);
    // The maps of one recipe differ only in their id: the pictures are written once, and the same
    // grid is saved again under each id.
    for (const int id : recipe.ids) {
        grid.mapId = id;
        workspace.write(config::MapConfig::pathOf(id), grid.serialize());
    }
}

std::vector<Job> planMaps(Workspace& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.list("src/data/map/", ".json")) {
        // `path` is captured by value, since the list it comes from is gone by the time the job
        // runs.
        jobs.push_back({.name = std::filesystem::path(path).stem(),
                        .run = [path](Workspace& workspace) { buildMap(workspace, path); }});
    }
    return jobs;
}

// Initialising this constant is what registers the kind; its value is not read.
[[maybe_unused]] const bool mapsRegistered = registerRecipeKind({.name = "map", .version = 3, .plan = planMaps});

}  // namespace
}  // namespace content
