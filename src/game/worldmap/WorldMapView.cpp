#include "game/worldmap/WorldMapView.h"

#include "engine/base/Strings.h"
#include "engine/ui/ListView.h"
#include "game/base/Notices.h"
#include "game/guild/GuildCtrl.h"
#include "game/scene/FindWayUtil.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "game/scene/map/MapEvent.h"
#include "game/worldmap/WorldMapCtrl.h"
#include "game/worldmap/WorldMapIconPanel.h"
#include "game/worldmap/WorldMapSearchList.h"
#include "game/worldmap/WorldMapSmallMapPanel.h"
#include "game/worldmap/WorldMapTexts.h"

namespace game {
namespace {

using engine::Vec2;

constexpr int kPassCheckFrames = 3;
/// A route point counts as passed once the role is this near, in map pixels.
constexpr float kPassedDistance = 40;
constexpr float kWorldMapViewArrowUp = 180;

/// The name is written down the side of the map, one character a line.
std::string verticalText(std::string_view name) {
    std::string lines;
    while (!name.empty()) {
        if (!lines.empty()) lines += '\n';
        engine::appendUtf8(lines, engine::popCodePoint(name));
    }
    return lines;
}

}  // namespace

void WorldMapView::init() {
    _uiPath = "src/data/ui/worldmap/WorldMapPanel";
    on("closeView", &WorldMapView::close);
    on("changeMapStatus", &WorldMapView::changeMapStatus);
    on("searchMap", &WorldMapView::searchMap);
    on("openGuild", &WorldMapView::openGuild);
}

void WorldMapView::openViewCallBack() {
    engine::Node& host = node("mapNode");
    _smallMap = addTemplate<WorldMapSmallMapPanel>(host, &_tapped);
    _worldMap = addTemplate<WorldMapIconPanel>(host, [this](int mapId) { changeMap(mapId); });
    _smallMap->root().setVisible(true);
    _worldMap->root().setVisible(false);
    setVisible("listBg", false);
    setVisible("searchList", false);
    showModeParts(SmallMap);

    _findWayPath.clear();
    if (const auto& route = WorldMapCtrl::instance->getLastData()) createPath(*route, true);
    dropWalkedPoints();
    setMapData();

    listen(MapEvent::MAP_CHANGE, &WorldMapView::mapChanged);
    addFrame(kPassCheckFrames, &WorldMapView::removePassPoint, sys::kRepeat);
    tintForReview("Image_1");
}

void WorldMapView::closeViewCallBack() {
    _nowOpenStatus = SmallMap;
    _curShowList = NoList;
}

void WorldMapView::setMapData(std::optional<int> mapId, bool switchMode) {
    _curSceneId = mapId.value_or(MapCtl::instance->curId());
    _sceneRow = config::MapData.scene.find(_curSceneId);
    _smallMapRow = config::MapData.smallMap.find(_curSceneId);
    if (!_smallMapRow) return;
    if (switchMode) changeMapStatus();
    setText("mapName", verticalText(_smallMapRow->name));
    setListData();
    _smallMap->setMapData(*_smallMapRow, _findWayPath);
}

void WorldMapView::changeMapStatus() {
    if (!_sceneRow) return;
    if (_sceneRow->type != config::SceneType::NORMAL) return showNotice(WorldMapTexts::kNotAFieldMap);
    const Mode next = _nowOpenStatus == SmallMap ? WorldMap : SmallMap;
    if (next == WorldMap) setVisible("listBg", false);
    if (next == WorldMap) setVisible("searchList", false);
    showModeParts(next);
    _smallMap->root().setVisible(next == SmallMap);
    _worldMap->root().setVisible(next == WorldMap);
    _nowOpenStatus = next;
}

void WorldMapView::showModeParts(Mode mode) {
    const bool isSmall = mode == SmallMap;
    node("mapNameArrow").setRotation(isSmall ? kWorldMapViewArrowUp : 0);
    setVisible("mapName", isSmall);
    setVisible("nameBg", isSmall);
    setVisible("searchBtn", isSmall);
}

void WorldMapView::createPath(const std::vector<Vec2>& route, bool noDraw) {
    std::vector<Vec2> path;
    // Each pair of points is one leg walked inside a region; the links between regions get no dots.
    for (size_t end = 1; end < route.size(); end += 2) {
        const PixelPath leg = FindWayUtil::instance->findWayInSmallMap(route[end - 1], route[end]);
        path.insert(path.end(), leg.begin(), leg.end());
    }
    _findWayPath = std::move(path);
    if (!noDraw) updateSmallMapPath();
}

void WorldMapView::updateSmallMapPath() {
    if (_nowOpenStatus == SmallMap && _smallMap->root().isVisible()) _smallMap->updateMapPath(_findWayPath);
}

void WorldMapView::cleanMapPath() {
    _findWayPath.clear();
    updateSmallMapPath();
}

void WorldMapView::removePassPoint() {
    if (_findWayPath.empty() || !MainRole::instance) return;
    if (MainRole::instance->getPixelPos().distance(_findWayPath.front()) <= kPassedDistance) {
        _findWayPath.erase(_findWayPath.begin());
    }
}

// A route reported while the window was closed may have been walked a good way since. The check every few frames
// looks at the first point only, so the stretch behind the role would keep its dots until the walk ends.
void WorldMapView::dropWalkedPoints() {
    if (!MainRole::instance) return;
    const Vec2 role = MainRole::instance->getPixelPos();
    const auto reached =
        std::ranges::find_if(_findWayPath, [role](Vec2 point) { return role.distance(point) <= kPassedDistance; });
    if (reached != _findWayPath.end()) _findWayPath.erase(_findWayPath.begin(), reached);
}

void WorldMapView::mapChanged() {
    // A map without a small map of its own would leave the old picture under taps meant for the new map.
    const int mapId = MapCtl::instance->curId();
    if (!MapCtl::instance->isMapType(config::SceneType::NORMAL) || !MapCtl::instance->hasSmallMap(mapId)) {
        return close();
    }
    setMapData();
    _worldMap->changeMap();
}

void WorldMapView::openGuild() {
    if (MainRoleVo::instance->guild_id.isZero()) return util::Tools::sendNoticeByKey("notice_no_guild");
    GuildCtrl::instance->sendEnterMap();
    close();
}

void WorldMapView::searchMap() {
    const bool isShown = node("searchList").isVisible();
    if (!isShown && _nowOpenStatus != SmallMap) return;
    setVisible("searchList", !isShown);
    setVisible("listBg", !isShown);
}

void WorldMapView::setListData(List expanded) {
    if (!_smallMapRow) return;
    fillSearchList(get<engine::ListView>("searchList"), *_smallMapRow, expanded,
                   [this](List kind) { showOrHideList(kind); });
}

void WorldMapView::showOrHideList(List kind) {
    _curShowList = kind == _curShowList ? NoList : kind;
    setListData(_curShowList);
}

}  // namespace game
