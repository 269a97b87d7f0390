#include "game/worldmap/WorldMapMarkers.h"

#include "data/cfg/MapData.h"
#include "data/cfg/NpcData.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/worldmap/WorldMapFlyShoes.h"

namespace game {

void WorldMapPoint::init() {
    on("startFindWay", &WorldMapPoint::startFindWay);
}

void WorldMapPoint::openViewCallBack() {
    setVisible("shoesIcon", false);
    nested<WorldMapFlyShoes>("shoesIcon").setTargetPos(_param.id, _param.pos, guard([this] {
                                                           setVisible("shoesIcon", false);
                                                       }));
    showName();
}

void WorldMapPoint::startFindWay() {
    if (SceneCtl::instance->isLock() || !MainRole::instance || MainRole::instance->isJump()) return;
    setVisible("shoesIcon", true);
    WorldMapCtrl::instance->findWay(_kind, _param.id, _param.pos);
}

void WorldMapNpcPoint::showName() {
    const config::NpcRow* npc = config::NpcData.npc.find(_param.id);
    setText("npcName", npc ? npc->name : "");
}

void WorldMapTransferPoint::showName() {
    const config::SceneRow* there = config::MapData.scene.find(_param.id);
    setText("pointName", there ? there->name : "");
}

}  // namespace game
