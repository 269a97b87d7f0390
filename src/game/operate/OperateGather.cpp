/*
 * Gathers in two steps: a walk into reach when the object is too far, then `OperateGatherBase`,
 * which starts the gathering and watches the role until it stops. The object is kept by id and
 * looked up for each step, since it may vanish during the walk.
 */
#include "game/operate/OperateGather.h"

#include "game/base/Notices.h"
#include "game/operate/OperateFindWay.h"
#include "game/operate/OperateTexts.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"

namespace game {
namespace {

constexpr float kGatherReach = 100;

const Obj* findGatherable(int objId) {
    const Obj* const obj = LivethingCtl::instance->getObj(objId);
    // An id that belongs to another type of figure counts as not found.
    return obj && obj->getType() == LivethingType::GATHER ? obj : nullptr;
}

}  // namespace

bool OperateGather::plan() {
    if (MainRole::instance->isDoubleSteed()) {
        showNotice(OperateTexts::kNotWhileSharingAMount);
        return false;
    }
    const Obj* const gatherable = findGatherable(_objId);
    if (!gatherable) return false;

    const Vec2 from = MainRole::instance->getPixelPos();
    const Vec2 to = gatherable->getPixelPos();
    // An object 300 pixels away leads to a walk of about 200, ending at the edge of the reach; at
    // 99 pixels the walk is skipped.
    if (from.distance(to) >= kGatherReach) {
        insertToOperateSequence<OperateFindWayBlock>(pointShortOf(from, to, kGatherReach));
    }
    insertToOperateSequence<OperateGatherBase>(_objId);
    return true;
}

bool OperateGatherBase::start() {
    // Repeats the lookup made in `plan`, because both the object and the role's state can have
    // changed on the way.
    if (!findGatherable(_objId) || !MainRole::instance->canDoGather()) return false;
    MainRole::instance->doGather(_objId);
    return true;
}

Progress OperateGatherBase::update(float) {
    return MainRole::instance->isGather() ? Progress::Running : Progress::Failed;
}

bool hasJustGathered() {
    constexpr int64_t kPauseSeconds = 1;
    // The limit is inclusive: after a gathering at second 10, second 11 still counts as just
    // gathered and second 12 does not.
    return sys::Time::instance->getServerTime() - MainRoleVo::instance->lastGatherTime <= kPauseSeconds;
}

}  // namespace game
