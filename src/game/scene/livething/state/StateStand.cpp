/*
 * Plays the standing animation and lets the figure take its next step; on a ladder map it also
 * sets the facing.
 */
#include "game/scene/livething/state/StateStand.h"

#include "data/cfg/LadderData.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/map/MapCtl.h"
#include "util/MathUtil.h"

namespace game {

void StateStand::enter(const StateParam&) {
    // Comes before checkNextMove, so that a step started there can replace this animation with its
    // own.
    _ltObj.playStateAnim();
    _ltObj.checkNextMove();
    if (!MapCtl::instance->isMapType(SceneType::LADDER)) return;

    // The two fighters face each other from their start points.
    const Vec2 leftStart = config::LadderData.DATA1.enter_pos.value.at(0);
    // Any place outside the first start point's cell counts as the right side.
    const bool isOnTheLeft = util::MathUtil::isSameGrid(_ltObj.getPixelPos(), leftStart);
    _ltObj.setDir(isOnTheLeft ? AnimDir::RIGHT_DOWN : AnimDir::LEFT_DOWN);
}

}  // namespace game
