#include "game/scene/livething/Door.h"

#include "data/cfg/MonData.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "sys/PathDefine.h"

namespace game {

void Door::init() {
    const config::MonsterRow& row = config::MonData.monster.at(_vo->base_id);
    Obj::init();
    _vo->resId = row.cid;
    _vo->name = row.name;
    _resPath = sys::PathDefine::getMonsterPath(row.cid);
    createBody();
    createNameText();
    playAnim(ModelKey::ofProp(row.cid));
}

void Door::loop(float dt, double ct) {
    Obj::loop(dt, ct);
    if (MainRole::instance) checkAoi(dt);
}

void Door::checkAoi(float dt) {
    const bool isInRange = getPixelPos().distance(MainRole::instance->getPixelPos()) <= Custom::DOOR_RANGE;
    if (std::exchange(_isEnterDoor, isInRange) != isInRange) _enterTime = isInRange ? std::optional(0.f) : std::nullopt;
    if (!_enterTime) return;

    *_enterTime += dt;
    if (*_enterTime < Custom::DOOR_TIME) return;
    _enterTime.reset();
    doActiveAction();
}

void Door::doActiveAction() {
    sys::fire(SceneEvent::TRAVEL_BEGUN);
    const int mapId = MapCtl::instance->getTransferPos(getPixelPos());
    if (mapId > 0) MainRole::instance->doLeave({.mapId = mapId, .rid = getRid()});
}

}  // namespace game
