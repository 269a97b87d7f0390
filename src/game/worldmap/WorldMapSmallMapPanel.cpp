#include "game/worldmap/WorldMapSmallMapPanel.h"

#include "engine/action/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "game/base/Notices.h"
#include "game/doubleSteed/DoubleSteedCtrl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "game/worldmap/WorldMapCtrl.h"
#include "game/worldmap/WorldMapEvent.h"
#include "game/worldmap/WorldMapFlyShoes.h"
#include "game/worldmap/WorldMapMarkers.h"
#include "game/worldmap/WorldMapTexts.h"
#include "sys/PathDefine.h"
#include "util/tools/Panning.h"

namespace game {
namespace {

using engine::Vec2;

constexpr int kMoveFrames = 3;
constexpr int kWorldMapSmallMapPanelMarkerAbove = 10;
/// A dot counts as passed once the role's marker is this near, in picture units.
constexpr float kDotPassed = 10;
/// Pictures scaled below this get one dot for every fourth point of the route, others for every third.
constexpr float kFineScale = 0.1F;
constexpr int kWorldMapSmallMapPanelBobTag = 1;

bool isMoving(const MainRole& role) {
    const LtStateType state = role.getCurStateID();
    return state != LtStateType::STAND && state != LtStateType::RIDE_STAND;
}

}  // namespace

void WorldMapSmallMapPanel::init() {
    _uiPath = "src/data/ui/worldmap/SmallMapPanel";
}

void WorldMapSmallMapPanel::openViewCallBack() {
    setVisible("shoesIcon", false);
    node("roleHead").setLocalZOrder(1);
    addFrame(kMoveFrames, &WorldMapSmallMapPanel::enterFrame, {.loop = true, .token = "small_map_move_frame"});
    listen(WorldMapEvent::CHANGE_TARGET, &WorldMapSmallMapPanel::targetChange);
    listen(RoleStatusEvent::RoleStatusChange, &WorldMapSmallMapPanel::startMove);
    node("smallMap")
        .attach(engine::TouchListener{.began = bind(&WorldMapSmallMapPanel::onTouchBegan),
                                      .moved = bind(&WorldMapSmallMapPanel::onTouchMoved),
                                      .ended = bind(&WorldMapSmallMapPanel::onTouchEnded)});
}

void WorldMapSmallMapPanel::closeViewCallBack() {
    _isLoaded = false;
    _isBobbing = false;
    _dots.clear();
    removeMarkers();
    _sheet.unLoad();
    _mapPath.clear();
}

WorldMapFlyShoes& WorldMapSmallMapPanel::ownShoes() const {
    return nested<WorldMapFlyShoes>("shoesIcon");
}

void WorldMapSmallMapPanel::setMapData(const config::SmallMapRow& row, const std::vector<Vec2>& route) {
    removeMarkers();
    _isLoaded = false;
    _parent = node("Panel_1").convertToWorldSpace({});
    setVisible("smallMap", false);
    _sheet.unLoad();
    _mapPath = sys::PathDefine::getSmallMapPath(row.resid);
    // Replacing the request withdraws the callback of the one before, so a late picture never lands on a newer map.
    _sheet = sys::CSpriteManager::instance->loadAsset(
        _mapPath, guard([this, &row, route](const engine::Sheet*) { loaded(row, route); }));
}

void WorldMapSmallMapPanel::loaded(const config::SmallMapRow& row, const std::vector<Vec2>& route) {
    auto& picture = image("smallMap");
    picture.setVisible(true);
    picture.loadCSprite(_mapPath, "default");
    picture.setContentSize({static_cast<float>(row.bwidth), static_cast<float>(row.bheight)});
    _isLoaded = true;
    _smallMapData = &row;
    _curMapId = row.id;
    _mapSize = {static_cast<float>(row.bwidth), static_cast<float>(row.bheight)};
    const config::MapConfig& grid = MapCtl::instance->getMapConfig(row.id);
    _scale = {_mapSize.width / static_cast<float>(grid.width), _mapSize.height / static_cast<float>(grid.height)};

    if (MainRole::instance) {
        const Vec2 marker = toPicture(MainRole::instance->getPixelPos());
        node("roleHead").setPosition(marker);
        placePicture(Vec2{kPanelSize.width / 2, kPanelSize.height / 2} - marker);
    }
    updateMapPath(route);
    addMarkers();
    const bool isCurrent = isCurrentMap();
    setVisible("roleHead", isCurrent);
    if (isCurrent) startMove();
}

bool WorldMapSmallMapPanel::isCurrentMap() const {
    return _curMapId == MapCtl::instance->curId();
}

void WorldMapSmallMapPanel::placePicture(Vec2 position) {
    node("smallMap").setPosition(util::clampInto(position, _mapSize, kPanelSize));
}

void WorldMapSmallMapPanel::addMarkers() {
    engine::Node& picture = node("smallMap");
    const auto add = [&]<class Marker>(const auto& marks) {
        for (const auto& mark : marks) {
            auto& marker = addTemplate<Marker>(picture, MarkerEntry{mark.id, Vec2(mark.x, mark.y)});
            marker.root().setPosition(toPicture(Vec2(mark.x, mark.y)));
            _markers.emplace_back(marker.root());
        }
    };
    add.template operator()<WorldMapMonsterPoint>(_smallMapData->monster_point);
    add.template operator()<WorldMapNpcPoint>(_smallMapData->npc);
    if (const config::SceneRow* scene = config::MapData.scene.find(_curMapId)) {
        std::vector<config::SmallMapRow::Mark> doors;
        for (const config::TransferPoint& door : scene->transfer_point) doors.push_back({door.map_id, door.x, door.y});
        add.template operator()<WorldMapTransferPoint>(doors);
    }
}

void WorldMapSmallMapPanel::removeMarkers() {
    for (const auto& marker : _markers) {
        if (marker) marker->removeFromParent();
    }
    _markers.clear();
}

void WorldMapSmallMapPanel::updateMapPath(const std::vector<Vec2>& route) {
    for (const auto& dot : _dots) {
        if (dot) dot->removeFromParent();
    }
    _dots.clear();
    _targetId = WorldMapCtrl::instance->getTargetId();
    const std::optional<TappedPoint>& tapped = *_param;
    const bool showsTapped = tapped && tapped->tagetSceneId == _curMapId && _targetId == 0;
    setVisible("shoesIcon", showsTapped);
    if (showsTapped) node("shoesIcon").setPosition(tapped->targetShoesX, tapped->targetShoesY);
    if (!_isLoaded || !isCurrentMap()) return;

    const size_t step = _scale.x < kFineScale ? 4 : 3;
    engine::Node& picture = node("smallMap");
    for (size_t point = step; point <= route.size(); point += step) {
        auto& dot = picture.addChild(engine::make<engine::Sprite>("res/newui/worldMap.csprite", "greenPoint.png"));
        dot.setPosition(toPicture(route[point - 1]));
        _dots.emplace_back(dot);
    }
}

std::vector<Vec2> WorldMapSmallMapPanel::getDotPositions() const {
    std::vector<Vec2> positions;
    for (const auto& dot : _dots) {
        if (dot) positions.push_back(dot->getPosition());
    }
    return positions;
}

void WorldMapSmallMapPanel::enterFrame() {
    const MainRole* role = MainRole::instance.get();
    if (!_isLoaded || !role || !role->isInScene() || !isMoving(*role)) return;
    engine::Node& marker = node("roleHead");
    marker.setPosition(toPicture(role->getPixelPos()));
    if (_dots.empty() || !isCurrentMap()) return;
    if (_dots.front() && _dots.front()->getPosition().distance(marker.getPosition()) <= kDotPassed) {
        _dots.front()->removeFromParent();
        _dots.erase(_dots.begin());
    }
}

void WorldMapSmallMapPanel::startMove() {
    if (!MainRole::instance || !_isLoaded) return;
    engine::Node& marker = node("roleHead");
    if (isMoving(*MainRole::instance)) {
        marker.stopActionByTag(kWorldMapSmallMapPanelBobTag);
        _isBobbing = false;
    } else if (!_isBobbing) {
        util::bob(marker, kWorldMapSmallMapPanelMarkerAbove, kWorldMapSmallMapPanelBobTag);
        _isBobbing = true;
    }
}

void WorldMapSmallMapPanel::targetChange() {
    _targetId = WorldMapCtrl::instance->getTargetId();
    setVisible("shoesIcon", false);
}

bool WorldMapSmallMapPanel::onTouchBegan(const engine::Touch& touch) {
    if (!root().isVisible()) return false;
    _touchStart = touch.location;
    _pictureAtStart = node("smallMap").getPosition();
    return true;
}

void WorldMapSmallMapPanel::onTouchMoved(const engine::Touch& touch) {
    if (_isLoaded) placePicture(_pictureAtStart + (touch.location - _touchStart));
}

void WorldMapSmallMapPanel::onTouchEnded(const engine::Touch& touch) {
    MainRole* role = MainRole::instance.get();
    if (role && role->isOtherDoubleSteed()) return DoubleSteedCtrl::instance->alertDoubleSteed();
    if (touch.location.distance(_touchStart) > engine::kTapSlop) return;
    if (!_isLoaded || SceneCtl::instance->isLock() || !role || role->isJump()) return;
    const Vec2 at = touch.location;
    if (at.x <= _parent.x || at.y <= _parent.y || at.x >= _parent.x + kPanelSize.width ||
        at.y >= _parent.y + kPanelSize.height) {
        return;
    }
    const Vec2 onPicture = at - _parent - node("smallMap").getPosition();
    const Vec2 scenePos{onPicture.x / _scale.x, onPicture.y / _scale.y};
    if (MapCtl::instance->isInNoWalkArea(GridPos::ofPixel(scenePos), _curMapId)) {
        return showNotice(SceneTexts::kCannotWalkThere);
    }
    node("shoesIcon").setPosition(onPicture);
    setVisible("shoesIcon", true);
    ownShoes().setTargetPos(0, scenePos, guard([this] { setVisible("shoesIcon", false); }));
    *_param = TappedPoint{onPicture.x, onPicture.y, _curMapId};
    WorldMapCtrl::instance->findWay(WorldMapCtrl::Target::Point, 0, scenePos);
}

}  // namespace game
