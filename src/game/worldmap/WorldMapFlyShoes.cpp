/*
 * Keeps a fly-shoe icon tied to one target. `setTargetPos` gives it the target and a callback,
 * which runs when the controller's target becomes another one and when a tap starts the trip.
 */
#include "game/worldmap/WorldMapFlyShoes.h"

#include "game/scene/livething/MainRole.h"
#include "game/worldmap/WorldMapCtrl.h"
#include "game/worldmap/WorldMapEvent.h"

namespace game {
namespace {

const TemplateRegistration<WorldMapFlyShoes> kTemplate("game/worldmap/WorldMapFlyShoes");

}  // namespace

void WorldMapFlyShoes::init() {
    _uiPath = "src/data/ui/worldmap/SmallMapShoesIcon";
    on("flayToTarget", &WorldMapFlyShoes::flayToTarget);
}

void WorldMapFlyShoes::openViewCallBack() {
    listen(WorldMapEvent::CHANGE_TARGET, &WorldMapFlyShoes::targetChange);
}

void WorldMapFlyShoes::setTargetPos(int targetId, engine::Vec2 pos, std::function<void()> callback) {
    _targetId = targetId;
    _targetPos = pos;
    _callback = std::move(callback);
}

void WorldMapFlyShoes::targetChange() {
    // An icon for target 12 does nothing while 12 is the target; 15 or no target runs the
    // callback. Id 0, a plain point, ignores target changes.
    if (_targetId == 0 || WorldMapCtrl::instance->getTargetId() == _targetId) return;
    if (_callback) _callback();
}

void WorldMapFlyShoes::flayToTarget() {
    if (!_targetPos || !MainRole::instance) return;
    if (!MainRole::instance->canUseFlyShoes(true) || MainRole::instance->isJump()) return;
    // The callback can run twice for one tap: `flyToTarget` cleans the route, and the event this
    // fires reaches `targetChange` if the icon still listens.
    if (_callback) _callback();
    WorldMapCtrl::instance->flyToTarget(*_targetPos);
}

}  // namespace game
