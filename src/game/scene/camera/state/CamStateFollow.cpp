/*
 * Centres the view on the followed figure, shifted vertically by CAMERA_VALY; once its handle is
 * empty, the point is left unchanged.
 */
#include "game/scene/camera/state/CamStateFollow.h"

#include "game/scene/SceneConst.h"
#include "game/scene/livething/Obj.h"

namespace game {

CamStateFollow::CamStateFollow(Obj& obj) : _followObj(obj) {}

void CamStateFollow::loop(engine::Vec2& point) const {
    if (_followObj) point = pointFor(*_followObj);
}

engine::Vec2 CamStateFollow::pointFor(const Obj& obj) {
    return obj.getPixelPos() - engine::kDesignSize.center() + engine::Vec2{0, CAMERA_VALY};
}

}  // namespace game
