/*
 * Carries the shared ride's requests to the server and keeps the invitations that come back. An
 * invitation is stored and then announced by an event, on which the request button reads the
 * count. Accepting is split in two: the player is first sent to the inviter, and the event of
 * arrival sends the answer.
 */
#include "game/doubleSteed/DoubleSteedCtrl.h"

#include "game/base/Notices.h"
#include "game/common/PlayerActions.h"
#include "game/doubleSteed/DoubleSteedTexts.h"
#include "game/doubleSteed/DoubleSteedViews.h"
#include "game/operate/OperateEvent.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/vo/ObjVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<DoubleSteedCtrl> kModule("DoubleSteed");
// The controller is looked up when the action is chosen, not while this registration is being
// made.
const PlayerActionRegistration kShareMount(PlayerAction::ShareMount,
                                           [](Int64 rid) { DoubleSteedCtrl::instance->reqDoubleSteed(rid); });

}  // namespace

void DoubleSteedCtrl::init() {
    registerGameNetCallback(&DoubleSteedCtrl::onDoubleSteed);
    listen(RoleStatusEvent::DoubleSteedBlocks, &DoubleSteedCtrl::alertDoubleSteed);
    // Arrival itself counts as consent, so the player isn't asked again.
    listen(OperateEvent::REACHED_DOUBLE_STEED, [this](Int64 rid) { acceptDoubleSteed(rid, true); });
}

void DoubleSteedCtrl::onDoubleSteed(const proto::U12056& invitation) {
    // Stored before the event is fired, because listeners read the number of invitations from this
    // controller.
    _applyList.push_back(invitation);
    sys::fire(RoleInfoEvent::REQ_DOUBLE_STEED);
}

void DoubleSteedCtrl::alertDoubleSteed() {
    // The prompt may be answered after a restart has ended this controller; the answer then does nothing.
    askToConfirm(DoubleSteedTexts::kEndRide, guard(&DoubleSteedCtrl::cencealDoubleSteed));
}

void DoubleSteedCtrl::acceptDoubleSteed(Int64 rid, bool accepts) {
    sendGameNetProto(proto::P12057{.rid = rid, .res = accepts ? uint8_t{1} : uint8_t{0}});
}

void DoubleSteedCtrl::cencealDoubleSteed() {
    sendGameNetProto(proto::P12055{});
}

void DoubleSteedCtrl::reqDoubleSteed(Int64 rid) {
    sendGameNetProto(proto::P12054{.rid = rid});
}

std::vector<const ObjVo*> DoubleSteedCtrl::getList() const {
    std::vector<const ObjVo*> players;
    for (const LivethingObj* role : LivethingCtl::instance->getRoleList()) {
        // The pointers refer to data owned by the roles, so use them at once and don't keep them.
        if (!role->isMainRole()) players.push_back(&role->getVo());
    }
    return players;
}

void DoubleSteedCtrl::openListView() {
    view<DoubleSteedView>().open();
}

void DoubleSteedCtrl::closeListView() {
    view<DoubleSteedView>().close();
}

void DoubleSteedCtrl::openApplyListView() {
    view<DoubleSteedApplyView>().open();
}

void DoubleSteedCtrl::closeApplyListView() {
    view<DoubleSteedApplyView>().close();
}

}  // namespace game
