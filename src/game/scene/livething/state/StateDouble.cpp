/*
 * Moves the figure to its seat while the state lasts and puts it back on `quit`.
 */
#include "game/scene/livething/state/StateDouble.h"

#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/LivethingObj.h"

namespace game {
namespace {

constexpr Vec2 kGap{80, 0};

}  // namespace

void StateDouble::enter(const StateParam& param) {
    _sourcePos = _ltObj.getPixelPos();
    const auto* partner = LivethingCtl::instance->getObjByRid<LivethingObj>(_ltObj.getVo().sit_id);
    // The first to arrive finds the partner not yet in this state and shifts 40 to the right; the
    // second sits 80 left of the first. If the first came from x 500, they end at 540 and 460.
    if (partner && partner->isIn(LtStateType::DOUBLE)) {
        sitAt(partner->getPixelPos() - kGap, AnimDir::RIGHT_DOWN);
    } else if (partner) {
        sitAt(_sourcePos + kGap / 2, AnimDir::LEFT_DOWN);
    }
    StateSit::enter(param);
    if (partner) bobWith(*partner);
}

void StateDouble::sitAt(Vec2 pos, AnimDir facing) {
    _ltObj.setPixelPos(pos);
    _ltObj.setDir(facing);
    _ltObj.setLockDir(true);
}

void StateDouble::quit(NextState next) {
    _ltObj.setLockDir(false);
    _ltObj.setPixelPos(_sourcePos);
    StateSit::quit(next);
}

}  // namespace game
