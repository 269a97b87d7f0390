#include "game/worldmap/WorldMapIconPanel.h"

#include <fmt/format.h>

#include "engine/input/Touch.h"
#include "engine/ui/ImageView.h"
#include "game/base/Notices.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "sys/Globals.h"
#include "util/tools/Nodes.h"
#include "util/tools/Panning.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/worldMap.csprite";
constexpr float kMarkerAbove = 10;
constexpr int kBobTag = 1;
/// How far a touch may stray, in screen units, and still be a tap on an icon.
constexpr float kTapSlop = 10;

bool isAboveLevel(const config::SmallMapRow& row) {
    return MainRoleVo::instance->role_lev < row.lev;
}

}  // namespace

void WorldMapIcon::init() {
    _uiPath = "src/data/ui/worldmap/WorldMapIcon";
    on("enterToMap", &WorldMapIcon::enterToMap);
}

void WorldMapIcon::openViewCallBack() {
    image("mapNameIcon").loadCSprite(kSheet, fmt::format("map_name_{}.png", _param->id));
}

void WorldMapIcon::setNameGray() {
    util::Tools::setGray(node("mapNameIcon"), isAboveLevel(*_param));
}

void WorldMapIcon::enterToMap() {
    if (_handler) _handler(*_param);
}

void WorldMapIconPanel::init() {
    _uiPath = "src/data/ui/worldmap/WorldMapIconPanel";
}

void WorldMapIconPanel::openViewCallBack() {
    engine::Node& picture = node("smallMap");
    node("roleHead").setLocalZOrder(1);
    _pictureSize = picture.getContentSize();
    _icons.clear();
    for (const auto& [mapId, row] : config::MapData.smallMap) {
        if (!row.icon_pos) continue;
        auto& icon = addTemplate<WorldMapIcon>(picture, &row);
        icon.root().setPosition(engine::Vec2(row.icon_pos->x, row.icon_pos->y));
        icon.setHandler([this](const config::SmallMapRow& chosen) { enterToMap(chosen); });
        icon.setNameGray();
        _icons.emplace_back(icon);
    }
    picture.attach(engine::TouchListener{.began = bind(&WorldMapIconPanel::onTouchBegan),
                                         .moved = bind(&WorldMapIconPanel::onTouchMoved)});
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &WorldMapIconPanel::roleLevelChange);
    setData();
}

void WorldMapIconPanel::setData() {
    for (const auto& icon : _icons) {
        if (!icon || icon->getMapId() != MapCtl::instance->curId()) continue;
        engine::Node& marker = node("roleHead");
        marker.setPosition(icon->root().getPosition() + engine::Vec2(0, WorldMapIcon::kHeight / 2));
        util::bob(marker, kMarkerAbove, kBobTag);
        return;
    }
}

void WorldMapIconPanel::changeMap() {
    node("roleHead").stopActionByTag(kBobTag);
    setData();
}

void WorldMapIconPanel::roleLevelChange() {
    for (const auto& icon : _icons) {
        if (icon) icon->setNameGray();
    }
}

void WorldMapIconPanel::enterToMap(const config::SmallMapRow& row) {
    if (_isPanning) return;
    if (isAboveLevel(row) && !globals.IS_EXAMINE) return util::Tools::sendNoticeByKey("notice_lev_less");
    if (_param) _param(row.id);
}

bool WorldMapIconPanel::onTouchBegan(const engine::Touch& touch) {
    _touchStart = touch.location;
    _pictureAtStart = node("smallMap").getPosition();
    _isPanning = false;
    return true;
}

void WorldMapIconPanel::onTouchMoved(const engine::Touch& touch) {
    _isPanning = _isPanning || touch.location.distance(_touchStart) > kTapSlop;
    node("smallMap")
        .setPosition(util::clampInto(_pictureAtStart + (touch.location - _touchStart), _pictureSize, kPanelSize));
}

}  // namespace game
