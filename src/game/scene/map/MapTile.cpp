/*
 * Places one map tile and loads its picture in two stages. setData works out the position and path
 * and asks for the sheet, and for a ground tile addDefault first looks for a piece of the small
 * map to show meanwhile. loadCom then swaps in the real frame. The two loads meet in _status: a
 * small map that arrives late is used only while the tile is still Loading.
 */
#include "game/scene/map/MapTile.h"

#include "engine/sheet/Sheet.h"
#include "game/examine/ExamineCtrl.h"
#include "game/scene/map/MapCtl.h"
#include "sys/CSpriteConst.h"
#include "sys/Globals.h"
#include "sys/PathDefine.h"

namespace game {

using config::MapTileSize;
using engine::Sheet;
using engine::Vec2;

namespace {

/// Kept for a while, so that a tile that scrolls back in is there at once.
constexpr sys::SheetOptions kTileSheet{.cacheTime = sys::CacheType::NORMAL};

}  // namespace

MapTile::MapTile() {
    // The position is the tile's bottom-left corner, so column and row times the tile size place
    // it directly.
    setAnchorPoint({0, 0});
}

void MapTile::setData(Kind kind, int mapId, TilePos place) {
    const config::SceneRow* scene = MapCtl::instance->getMapData(mapId);
    if (!scene) return;

    if (kind == Kind::Bottom) {
        setPosition(Vec2{place.col, place.row} * config::kBottomTileSize);
        _url = sys::PathDefine::getBottomMapTilePath(scene->resid, place.row, place.col);
    } else {
        setPosition(Vec2{place.col, place.row} * MapTileSize);
        if (MapCtl::instance->getMapConfig(mapId).isVoidTile(place.row, place.col)) {
            // A void tile has nothing to load. Marking it Shown keeps TileLayer::show from setting
            // it up again, as that picks only Idle tiles.
            setVisible(false);
            _status = Status::Shown;
            return;
        }
        _url = sys::PathDefine::getMapTilePath(scene->resid, place.row, place.col);
        addDefault(scene->resid, place);
    }
    // Set before the request, because loadCom sets Shown and a later assignment here would
    // overwrite that if the sheet were delivered at once.
    _status = Status::Loading;
    _sheet = sys::CSpriteManager::instance->loadAsset(
        _url, [this](const Sheet* sheet) { loadCom(sheet); }, kTileSheet);
}

void MapTile::reset() {
    _sheet.unLoad();
    _smallMap.unLoad();
    _url.clear();
    _status = Status::Idle;
    setSpriteFrame({});
    // showDefault may have stretched the tile, and a void tile was hidden, so both are undone for
    // the next place.
    setScale(1);
    setColor(engine::kWhite);
    setVisible(true);
}

void MapTile::addDefault(int resid, TilePos place) {
    if (!MapCtl::instance->hasSmallMap(resid)) return;
    sys::CSpriteManager& sheets = *sys::CSpriteManager::instance;
    const std::string path = sys::PathDefine::getSmallMapPath(resid);
    if (sheets.hasLoaded(path)) {
        showDefault(resid, place);
        return;
    }
    const auto showIfStillWaiting = [this, resid, place](const Sheet*) {
        // Once the tile's own sheet is in, the coarser picture must not replace it.
        if (_status == Status::Loading) showDefault(resid, place);
    };
    _smallMap = sheets.loadAsset(path, showIfStillWaiting, kTileSheet);
}

void MapTile::showDefault(int resid, TilePos place) {
    const engine::SpriteFrame* whole =
        sys::CSpriteManager::instance->getSpriteFrame(sys::PathDefine::getSmallMapPath(resid), Sheet::kDefaultFrame);
    if (!whole) return;

    const config::MapConfig& art = MapCtl::instance->getMapConfig(resid);
    const engine::Size picture = whole->source.size;
    // Picture pixels per map pixel: a 400 wide picture of a 4000 wide map gives 0.1, so the piece
    // is a tenth of a tile wide and is drawn at scale 10.
    const Vec2 scale{picture.width / static_cast<float>(art.width), picture.height / static_cast<float>(art.height)};
    // Rows count from the bottom but the cut counts from the top, so row 0 starts one tile size
    // above the picture's lower edge.
    const Vec2 corner{place.col * MapTileSize, art.height - (place.row + 1) * MapTileSize};
    const engine::Rect piece{{corner.x * scale.x, corner.y * scale.y}, {MapTileSize * scale.x, MapTileSize * scale.y}};
    setSpriteFrame(engine::SpriteFrame::cut(whole->texture, piece));
    setScale({1 / scale.x, 1 / scale.y});
}

void MapTile::loadCom(const Sheet* sheet) {
    const engine::SpriteFrame* frame = sheet ? sheet->getSpriteFrame(Sheet::kDefaultFrame) : nullptr;
    // Without a frame the tile stays Loading and keeps its piece of the small map, if it has one.
    if (!frame) return;
    setScale(1);
    setSpriteFrame(*frame);
    _status = Status::Shown;
    if (globals.IS_EXAMINE) ExamineCtrl::instance->setImgBlend(*this);
}

void MapTile::onRetire() {
    reset();
    Sprite::onRetire();
}

}  // namespace game
