/*
 * Queues a walk to where the other player stands now, followed by a callback that fires the
 * matching event on arrival. Both operations look the player up by rid twice, once to plan and
 * once on arrival, because the figure can leave in between.
 */
#include "game/operate/OperateDouble.h"

#include "game/base/Notices.h"
#include "game/operate/OperateEvent.h"
#include "game/operate/OperateFindWay.h"
#include "game/operate/OperateSimple.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/Obj.h"

namespace game {

bool OperateDouble::plan() {
    const Obj* const partner = LivethingCtl::instance->getObjByRid(_rid);
    if (!partner) return false;
    insertToOperateSequence<OperateFindWayBlock>(partner->getPixelPos());
    // Captures the rid and not the `partner` pointer, which may no longer be valid when the walk
    // ends.
    insertToOperateSequence<OperateCallBack>([rid = _rid] {
        if (LivethingCtl::instance->getObjByRid(rid)) sys::fire(OperateEvent::REACHED_DOUBLE_PARTNER, rid);
    });
    return true;
}

bool OperateDoubleSteed::plan() {
    const Obj* const driver = LivethingCtl::instance->getObjByRid(_rid);
    if (!driver) {
        util::Tools::sendNoticeByKey("notice_ride_double_far");
        return false;
    }
    insertToOperateSequence<OperateFindWayBlock>(driver->getPixelPos());
    // An inviter that has gone meanwhile is told as at the start, rather than leaving the player waiting by nobody.
    insertToOperateSequence<OperateCallBack>([rid = _rid] {
        // Returning here keeps the notice below for the case where the driver is gone.
        if (LivethingCtl::instance->getObjByRid(rid)) return sys::fire(OperateEvent::REACHED_DOUBLE_STEED, rid);
        util::Tools::sendNoticeByKey("notice_ride_double_far");
    });
    return true;
}

}  // namespace game
